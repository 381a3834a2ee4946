#pragma once
// DejaVu Sans rendered once by FreeType into one texture: the printable ASCII
// and Latin-1 glyphs at a base size; text of any size scales them.

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/mip_chain.h"

namespace platform {

inline constexpr float kFontBaseSize = 48; // pixels per em in the atlas

struct Glyph {
    glm::vec2 uvMin{0};
    glm::vec2 uvMax{0};
    glm::vec2 size{0};    // pixels at the base size
    glm::vec2 bearing{0}; // from the pen to the top-left, y up
    float advance = 0;
    bool present = false;
};

inline constexpr int kFontAtlasFirst = 32;
inline constexpr int kFontAtlasLast = 255;

// What the atlas holds, without GL: made once per process by whichever
// thread asks first (a worker, while the window opens), then only read.
struct FontAtlasImage {
    std::array<Glyph, kFontAtlasLast + 1> glyphs{};
    float ascender = kFontBaseSize * 0.76f;
    std::vector<MipLevel> levels; // one byte a texel, the coverage; none without the font
    std::string error;            // why there are none
};
const FontAtlasImage& SharedFontAtlasImage();

class FontAtlas {
public:
    // Logs and draws no text when the font cannot be loaded.
    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool loaded() const { return texture_ != 0; }
    unsigned texture() const { return texture_; }
    // Unknown characters read as '?'.
    const Glyph& Get(char32_t character) const;
    float ascender() const { return image_.ascender; } // base-size pixels above the baseline
    // A point of the atlas that is fully covered: a glyph drawn there is a solid fill.
    glm::vec2 solidUv() const;

private:
    const FontAtlasImage& image_;
    unsigned texture_ = 0;
};

// The font file the game draws its text in.
std::string FontPath();
// Gives the engine's text layout this font's measures, so texts break and fit
// as they will be drawn; false (the engine keeps its own) without the font.
bool LoadFontMetrics();

} // namespace platform
