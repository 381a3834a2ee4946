#pragma once
// The image a texture name stands for when no file gives it: a picture (an
// icon, the title, the logo), a surface (grass, brick, water...), or, for a
// name that is neither, a stand-in pattern.

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

enum class ImageSource { File, Picture, Surface, Pattern };

struct GeneratedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // bottom row first, as textures are read
    ImageSource source = ImageSource::Pattern;
};

GeneratedImage GenerateImage(std::string_view name);

// Each fills `image` and answers true when the name is theirs.
bool MakePicture(std::string_view name, GeneratedImage& image);
bool MakeSurface(std::string_view name, GeneratedImage& image);

} // namespace platform
