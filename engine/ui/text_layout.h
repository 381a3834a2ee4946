#pragma once
// Lays a text out in its rectangle: lines broken at spaces (inside a word
// only when the word alone is too wide), the size fitted down to the box when
// the text asks for best fit, and the last line that fits ending in "..." when
// the rest does not: a laid-out text never leaves its box.
//
// The metrics are those of the font the renderer draws with (the platform
// sets them at start); until then every glyph is half an em wide.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TextAnchor;

struct FontMetrics {
    std::array<float, 256> advances{}; // in ems; characters past Latin-1 read as '?'
    float ascender = 0.76f;            // ems above the baseline
    float lineSpacing = 1.2f;          // line height in ems
    float Advance(char32_t c) const { return advances[c < 256 ? c : U'?']; }
    static FontMetrics Uniform(float advance = 0.5f);
};
const FontMetrics& CurrentFontMetrics();
void SetFontMetrics(const FontMetrics& metrics);
// Grows with every SetFontMetrics, so laid-out texts know to lay out again.
std::uint64_t FontMetricsVersion();

struct TextLine {
    std::uint32_t first = 0; // into TextLayout::glyphs
    std::uint32_t last = 0;  // one past
    float width = 0;         // canvas units
};

struct TextLayout {
    std::u32string glyphs;  // the characters drawn, "..." included
    std::vector<TextLine> lines;
    float fontSize = 0;     // canvas units
    float lineHeight = 0;
    bool truncated = false; // ended in "..."
    glm::vec2 blockSize() const;
};

struct TextStyle {
    float fontSize = 14;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
};

// Decodes UTF-8; a broken sequence reads as '?'.
void DecodeUtf8(const std::string& text, std::u32string& out);
void LayOutText(const std::string& text, const TextStyle& style, glm::vec2 box, TextLayout& out);
// The height the text needs at its own size when broken to `width`.
float PreferredTextHeight(const std::string& text, const TextStyle& style, float width);

// Where a laid-out line starts (x of its pen, y of its baseline) in a box.
glm::vec2 LineOrigin(const TextLayout& layout, std::size_t line, glm::vec2 boxMin, glm::vec2 boxMax, TextAnchor alignment);
// The box the lines occupy, in the same space as the box given.
void BlockBox(const TextLayout& layout, glm::vec2 boxMin, glm::vec2 boxMax, TextAnchor alignment, glm::vec2& min,
              glm::vec2& max);

} // namespace engine
