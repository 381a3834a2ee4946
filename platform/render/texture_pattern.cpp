/*
 * Derives a two-tone picture from a hash of the name alone, so a name gets the same picture on
 * every run. The hash picks the hue, the kind of pattern and the size of its cells; MakePattern
 * then decides texel by texel between the colour from PatternColor and a darker shade of it.
 */
#include "platform/render/texture_pattern.h"

#include <cmath>

namespace platform {

namespace {

// FNV-1a. The cast to unsigned char makes bytes above 127 hash alike whether or not char is
// signed.
std::uint32_t Hash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// HSV to RGB without branches. Hue 0 gives k = (5, 3, 1), which ends up as (0, 1, 1): red keeps
// the full value, while green and blue lose value * saturation.
glm::vec3 FromHue(float hue, float saturation, float value) {
    const glm::vec3 k = glm::mod(glm::vec3(5, 3, 1) + hue * 6.0f, 6.0f);
    return value - value * saturation * glm::clamp(glm::min(k, 4.0f - k), 0.0f, 1.0f);
}

enum class Kind { Checker, Stripes, Dots, Grid, Speckle };
constexpr int kKinds = 5;

} // namespace

glm::vec3 PatternColor(std::string_view name) {
    const std::uint32_t h = Hash(name);
    return FromHue(static_cast<float>(h % 360) / 360.0f, 0.55f, 0.85f);
}

void MakePattern(std::string_view name, int size, std::vector<std::uint8_t>& rgba) {
    const std::uint32_t h = Hash(name);
    const auto kind = static_cast<Kind>((h >> 9) % kKinds);
    const glm::vec3 main = PatternColor(name);
    const glm::vec3 second = main * 0.55f;
    // 4, 8 or 12 texels.
    const int cell = 4 + static_cast<int>((h >> 13) % 3) * 4;
    rgba.resize(static_cast<std::size_t>(size) * size * 4);
    // Xorshift never leaves 0, so the lowest bit is set to start it from a non-zero state.
    std::uint32_t noise = h | 1u;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            bool alt = false;
            switch (kind) {
            case Kind::Checker: alt = ((x / cell) + (y / cell)) % 2 == 1; break;
            case Kind::Stripes: alt = ((x + y) / cell) % 2 == 1; break;
            case Kind::Dots: {
                const float cx = static_cast<float>(x % (cell * 2)) - cell + 0.5f;
                const float cy = static_cast<float>(y % (cell * 2)) - cell + 0.5f;
                // Measured from the middle of a tile two cells wide; 0.4 makes the radius about
                // 0.63 of a cell, or 5 texels for a cell of 8.
                alt = cx * cx + cy * cy < cell * cell * 0.4f;
                break;
            }
            case Kind::Grid: alt = x % (cell * 2) == 0 || y % (cell * 2) == 0; break;
            case Kind::Speckle:
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                alt = noise % 5 == 0;
                break;
            }
            const glm::vec3 c = alt ? second : main;
            std::uint8_t* texel = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            texel[0] = static_cast<std::uint8_t>(c.r * 255);
            texel[1] = static_cast<std::uint8_t>(c.g * 255);
            texel[2] = static_cast<std::uint8_t>(c.b * 255);
            texel[3] = 255;
        }
}

} // namespace platform
