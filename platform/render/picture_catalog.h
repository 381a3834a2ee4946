#pragma once
// Which picture each sprite or texture name of the game stands for: an icon
// of the Material Design icon font (its glyph, and the colour it is drawn in
// when the picture has one of its own), or a picture drawn in code.

#include <cstdint>
#include <span>
#include <string_view>

#include <glm/glm.hpp>

namespace platform {

enum class DrawnPicture { Title, Logo, Sunset };

struct IconGlyph {
    std::string_view glyph; // the icon's name in the font, "water_drop"
    char32_t codepoint = 0;
    glm::vec3 colour{1}; // white: the UI's colour tints it
    bool outlined = false; // a dark rim, for icons drawn over the world
};

struct CatalogPicture {
    enum class Kind { Icon, Drawn } kind = Kind::Icon;
    IconGlyph icon;
    DrawnPicture drawn = DrawnPicture::Title;
    std::string_view drawnName; // "title", "logo", "sunset"
};

// Null for a name that is no picture of the catalogue. Numbered names
// ("TaskIcon3", "daily_reward_5") are found by their stem.
const CatalogPicture* FindCatalogPicture(std::string_view name);

// Every distinct icon the catalogue draws, once each: what the atlas holds.
std::span<const IconGlyph> CatalogIcons();

} // namespace platform
