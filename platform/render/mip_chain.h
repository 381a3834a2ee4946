#pragma once
// A texture's mipmaps made on the CPU, so they can be made on any thread
// ahead of time and the drawing thread only uploads them: each level half
// the one before (rounded down, at least one texel), down to 1x1, every texel
// the mean of the area of the level above that it covers. No GL here.

#include <cstdint>
#include <vector>

namespace platform {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> texels; // `channels` bytes a texel, rows packed
};

// Level 0 is `texels` itself; with `mipmapped` false it is the only level.
std::vector<MipLevel> MakeMipChain(int width, int height, int channels, std::vector<std::uint8_t> texels,
                                   bool mipmapped = true);

} // namespace platform
