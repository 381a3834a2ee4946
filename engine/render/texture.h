#pragma once

#include <memory>
#include <string>

namespace engine {

struct Texture {
    std::string name;
};
// Textures are assets shared by every material that shows them; an empty
// pointer is "no texture".
using TextureRef = std::shared_ptr<const Texture>;

inline TextureRef MakeTexture(std::string name) { return std::make_shared<const Texture>(Texture{std::move(name)}); }

} // namespace engine
