#pragma once
// The stand-in picture of a texture with no file: a pattern and a colour
// chosen by the name, so two names never look alike by accident.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

inline constexpr int kPatternSize = 64;

// The pattern's main colour, the one most of its texels carry.
glm::vec3 PatternColor(std::string_view name);
// `size` x `size` RGBA texels.
void MakePattern(std::string_view name, int size, std::vector<std::uint8_t>& rgba);

} // namespace platform
