/*
 * Turns UTF-8 text into lines of glyphs that fit a box, and measures the height a text needs.
 * LayOutText decodes the text, breaks it through LayOutAt, shrinks the size for best fit and,
 * where that is not enough, drops lines and shortens them with CutLine. A line is a range of
 * indices into the layout's glyphs, so an edit to the glyphs must move the ranges after it.
 * LineOrigin and BlockBox place a finished layout in a box. The font metrics are shared, and their
 * version tells Text when its cached layout or height is stale.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/ui/text.h"

namespace engine {
namespace {

FontMetrics& Metrics() {
    static FontMetrics metrics = FontMetrics::Uniform();
    return metrics;
}

std::uint64_t& Version() {
    // Starts at 1 so that the 0 a Text begins with does not count as current.
    static std::uint64_t version = 1;
    return version;
}

constexpr std::u32string_view kEllipsis = U"...";

float Width(std::u32string_view glyphs, float size) {
    const FontMetrics& m = CurrentFontMetrics();
    float width = 0;
    for (char32_t c : glyphs) width += m.Advance(c) * size;
    return width;
}

// Breaks `source` into lines no wider than `maxWidth` (when wrapping); a word
// too wide for a line alone is broken between its characters.
void BreakLines(const std::u32string& source, float size, float maxWidth, bool wrap, TextLayout& out) {
    const FontMetrics& m = CurrentFontMetrics();
    out.glyphs = source;
    out.lines.clear();
    std::size_t start = 0;
    while (true) {
        std::size_t end = start;
        std::size_t lastSpace = std::u32string::npos;
        float width = 0;
        while (end < source.size() && source[end] != U'\n') {
            const float advance = m.Advance(source[end]) * size;
            // At least one glyph goes on a line before it can wrap, which keeps the loop moving
            // when the width is less than a glyph. A space never forces a break; it may hang over
            // the edge and is trimmed below.
            if (wrap && width + advance > maxWidth && end > start && source[end] != U' ') {
                // With glyphs 10 wide and a limit of 35, "ab cd" overflows at c, goes back to the
                // space at index 2 and gives "ab" and "cd". A space at the line's very start is no
                // break point, since it would leave the line empty.
                if (lastSpace != std::u32string::npos && lastSpace > start) end = lastSpace;
                break;
            }
            if (source[end] == U' ') lastSpace = end;
            width += advance;
            ++end;
        }
        // Trailing spaces take no room at a break.
        std::size_t visibleEnd = end;
        while (visibleEnd > start && source[visibleEnd - 1] == U' ') --visibleEnd;
        out.lines.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(visibleEnd),
                             Width(std::u32string_view(source).substr(start, visibleEnd - start), size)});
        if (end >= source.size()) break;
        start = end;
        // Just the one newline that ended the line is consumed, so blank lines survive; after a
        // wrap the spaces at the break are skipped instead.
        if (source[start] == U'\n') ++start;
        else
            while (start < source.size() && source[start] == U' ') ++start;
        // A text ending in a newline gets a last, empty line: "a\n" makes two.
        if (start >= source.size() && source.back() != U'\n') break;
    }
}

bool Fits(const TextLayout& layout, glm::vec2 box) {
    // The slack of 0.01 here and below absorbs rounding in the computed sizes.
    if (static_cast<float>(layout.lines.size()) * layout.lineHeight > box.y + 0.01f) return false;
    return std::all_of(layout.lines.begin(), layout.lines.end(),
                       [&](const TextLine& line) { return line.width <= box.x + 0.01f; });
}

void LayOutAt(const std::u32string& glyphs, float size, bool wrap, glm::vec2 box, TextLayout& out) {
    out.fontSize = size;
    out.lineHeight = size * CurrentFontMetrics().lineSpacing;
    out.truncated = false;
    BreakLines(glyphs, size, box.x, wrap, out);
}

// Cuts one line so that it ends in "..." within `maxWidth`; the lines after
// it keep their glyphs. When not even the dots fit, the line shows nothing.
void CutLine(TextLayout& out, std::size_t lineIndex, float maxWidth) {
    const FontMetrics& m = CurrentFontMetrics();
    TextLine& line = out.lines[lineIndex];
    const float ellipsis = Width(kEllipsis, out.fontSize);
    std::uint32_t last = line.last;
    float width = line.width;
    // With glyphs 5 wide, dots 15 wide in all and a limit of 30, "abcdefgh" (40) loses five glyphs
    // and becomes "abc...", 30 wide.
    while (last > line.first && width + ellipsis > maxWidth) {
        --last;
        width -= m.Advance(out.glyphs[last]) * out.fontSize;
    }
    while (last > line.first && out.glyphs[last - 1] == U' ') {
        --last;
        width -= m.Advance(U' ') * out.fontSize;
    }
    const bool dots = ellipsis <= maxWidth;
    const std::u32string_view tail = dots ? kEllipsis : std::u32string_view{};
    const std::uint32_t keep = dots ? last : line.first;
    out.glyphs.replace(keep, line.last - keep, tail);
    const auto end = static_cast<std::uint32_t>(keep + tail.size());
    // The dots may take more glyphs than they replace, or fewer: the later lines move by the difference.
    const std::int64_t shift = static_cast<std::int64_t>(end) - static_cast<std::int64_t>(line.last);
    // If that line started at index 0, its end moves from 8 to 6 and later lines shift by -2; the
    // signed 64-bit sum keeps a negative shift from wrapping.
    for (std::size_t i = lineIndex + 1; i < out.lines.size(); ++i) {
        out.lines[i].first = static_cast<std::uint32_t>(out.lines[i].first + shift);
        out.lines[i].last = static_cast<std::uint32_t>(out.lines[i].last + shift);
    }
    line.last = end;
    line.width = dots ? std::max(width, 0.0f) + ellipsis : 0;
    out.truncated = true;
}

} // namespace

FontMetrics FontMetrics::Uniform(float advance) {
    FontMetrics metrics;
    metrics.advances.fill(advance);
    return metrics;
}

const FontMetrics& CurrentFontMetrics() { return Metrics(); }
void SetFontMetrics(const FontMetrics& metrics) {
    Metrics() = metrics;
    // Marks what was measured with the old metrics as stale; a Text redoes its own at its next
    // LayOut or PreferredHeight.
    ++Version();
}
std::uint64_t FontMetricsVersion() { return Version(); }

glm::vec2 TextLayout::blockSize() const {
    float width = 0;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    return {width, lineHeight * static_cast<float>(lines.size())};
}

void DecodeUtf8(const std::string& text, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a character.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A lead byte without all its continuation bytes is one '?', and what
        // follows it is read afresh: a plain letter after it stays a letter.
        bool whole = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; whole && k <= extra; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        // The mask drops the length bits. For the bytes C3 A9, C3 & 1F is 3, and (3 << 6) | 29
        // gives E9 (all hexadecimal).
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

void LayOutText(const std::string& text, const TextStyle& style, glm::vec2 box, TextLayout& out) {
    out.lines.clear();
    out.glyphs.clear();
    out.truncated = false;
    out.fontSize = std::max(style.fontSize, 0.0f);
    out.lineHeight = out.fontSize * CurrentFontMetrics().lineSpacing;
    if (text.empty() || style.fontSize <= 0 || box.x <= 0 || box.y <= 0) return;
    static thread_local std::u32string decoded;
    DecodeUtf8(text, decoded);

    float size = style.fontSize;
    // A box too low for one line takes a smaller size rather than spilling.
    size = std::min(size, box.y / CurrentFontMetrics().lineSpacing);
    LayOutAt(decoded, size, style.wrap, box, out);
    if (style.bestFit) {
        // The box may already have forced a size under the minimum; the floor drops with it and no
        // smaller size is tried. From size 20 with minimum 10 the loop tries 19, 18 and so on,
        // stopping at the first that fits or leaving the layout at 10.
        const float floor = std::min(style.minSize, size);
        for (float s = std::floor(size) - 1; !Fits(out, box) && s >= floor; s -= 1) LayOutAt(decoded, s, style.wrap, box, out);
    }
    if (Fits(out, box)) return;

    // Keep the lines that fit in height, the last kept one ending in "..."
    // when lines were dropped; every line too wide is cut at its own edge.
    const auto fitting = static_cast<std::size_t>(std::max(1.0f, std::floor((box.y + 0.01f) / out.lineHeight)));
    // A box 50 high with lines of 20 keeps two; at least one line is kept even if it is too high.
    const bool dropped = out.lines.size() > fitting;
    if (dropped) {
        out.lines.resize(fitting);
        out.glyphs.erase(out.lines.back().last);
    }
    // Front to back, because each cut shifts the ranges of the lines after it, so they are right
    // when their turn comes.
    for (std::size_t i = 0; i < out.lines.size(); ++i)
        if (out.lines[i].width > box.x + 0.01f || (dropped && i + 1 == out.lines.size())) CutLine(out, i, box.x);
}

float PreferredTextHeight(const std::string& text, const TextStyle& style, float width) {
    if (text.empty() || style.fontSize <= 0 || width <= 0) return 0;
    static thread_local TextLayout scratch;
    static thread_local std::u32string decoded;
    DecodeUtf8(text, decoded);
    // Only the width limits this layout, and best fit plays no part: three lines of size 10 at a
    // line spacing of 1.2 give 36.
    LayOutAt(decoded, style.fontSize, style.wrap, {width, 1e9f}, scratch);
    return scratch.blockSize().y;
}

glm::vec2 LineOrigin(const TextLayout& layout, std::size_t line, glm::vec2 boxMin, glm::vec2 boxMax,
                     TextAnchor alignment) {
    // Relies on the enum's order, three columns to a row: MiddleRight is 5, so column 2 and row 1.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const float blockHeight = layout.blockSize().y;
    const float top = row == 0 ? boxMax.y : row == 1 ? (boxMin.y + boxMax.y + blockHeight) * 0.5f : boxMin.y + blockHeight;
    const float width = layout.lines[line].width;
    const float x = column == 0 ? boxMin.x : column == 1 ? (boxMin.x + boxMax.x - width) * 0.5f : boxMax.x - width;
    // The em box sits in the middle of its line.
    const float ascent = CurrentFontMetrics().ascender * layout.fontSize + (layout.lineHeight - layout.fontSize) * 0.5f;
    return {x, top - layout.lineHeight * static_cast<float>(line) - ascent};
}

void BlockBox(const TextLayout& layout, glm::vec2 boxMin, glm::vec2 boxMax, TextAnchor alignment, glm::vec2& min,
              glm::vec2& max) {
    // Starts inside out so that the first line with glyphs sets both corners; if no line has any,
    // the box stays inverted and the last step collapses it to the centre.
    min = glm::vec2(std::numeric_limits<float>::max());
    max = glm::vec2(std::numeric_limits<float>::lowest());
    const float ascent = CurrentFontMetrics().ascender * layout.fontSize + (layout.lineHeight - layout.fontSize) * 0.5f;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].last == layout.lines[i].first) continue;
        const glm::vec2 origin = LineOrigin(layout, i, boxMin, boxMax, alignment);
        const float top = origin.y + ascent;
        min = glm::min(min, glm::vec2(origin.x, top - layout.lineHeight));
        max = glm::max(max, glm::vec2(origin.x + layout.lines[i].width, top));
    }
    if (min.x > max.x) min = max = (boxMin + boxMax) * 0.5f;
}

TextStyle Text::style() const {
    TextStyle s;
    s.fontSize = static_cast<float>(fontSize);
    s.wrap = wrap;
    s.bestFit = resizeTextForBestFit;
    s.minSize = static_cast<float>(resizeTextMinSize);
    s.maxSize = static_cast<float>(fontSize);
    return s;
}

float Text::PreferredHeight(float width) const {
    const TextStyle s = style();
    Measure& m = measured_;
    // The text is compared last, after the cheaper fields.
    if (width == m.width && s.fontSize == m.fontSize && s.wrap == m.wrap && m.metrics == FontMetricsVersion() &&
        text == m.text)
        return m.height;
    m.height = PreferredTextHeight(text, s, width);
    m.text = text;
    m.fontSize = s.fontSize;
    m.wrap = s.wrap;
    m.width = width;
    m.metrics = FontMetricsVersion();
    return m.height;
}

void Text::LayOut(glm::vec2 size) {
    const TextStyle s = style();
    // maxSize needs no check of its own, since style() sets it from fontSize, which is compared.
    if (size == laidOutSize_ && laidOutMetrics_ == FontMetricsVersion() && text == laidOutText_ &&
        s.fontSize == laidOutStyle_.fontSize && s.wrap == laidOutStyle_.wrap && s.bestFit == laidOutStyle_.bestFit &&
        s.minSize == laidOutStyle_.minSize)
        return;
    LayOutText(text, s, size, layout_);
    laidOutText_ = text;
    laidOutStyle_ = s;
    laidOutSize_ = size;
    laidOutMetrics_ = FontMetricsVersion();
}

} // namespace engine
