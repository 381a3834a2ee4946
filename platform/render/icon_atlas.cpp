/*
 * Lays the catalogue's icons out cell by cell in one square RGBA image and records where each one
 * lies. An icon first becomes a coverage map with its top row first, from the font or, failing
 * that, from a drawn shape; Paint then colours it, adds the rim and turns it over into the atlas's
 * bottom-up rows. The mip chain is made last, from the finished image. After construction nothing
 * changes, so threads may read the shared atlas together.
 */
#include "platform/render/icon_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/log.h"
#include "platform/render/picture_catalog.h"

namespace platform {

namespace {

// An em of 104 in a cell of 128 leaves 12 texels on each side, enough for the rim's 5 and the
// inset's 4. Raising any of these, or shrinking the cell, has to keep that sum within the margin.
constexpr int kGlyphPixels = 104;  // the font's em in the cell, leaving room for the rim
constexpr int kRimRadius = 5;
constexpr int kCellInset = 4;      // transparent texels kept between a rect and its neighbour
constexpr glm::vec3 kRimColour = {0.06f, 0.07f, 0.1f};

// Coverage of one cell, row 0 at the top as FreeType writes it.
using Coverage = std::vector<float>;

// Each texel takes the highest coverage found within `radius` of it, which grows the shape by that
// much and keeps its soft edge. Texels beyond the cell count as empty.
Coverage Dilate(const Coverage& alpha, int side, int radius) {
    Coverage out(alpha.size(), 0.0f);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Keeps the brush round: with radius 5 the offset (3, 4) counts, 25 against
                    // 25, while (4, 4) at 32 does not.
                    if (dx * dx + dy * dy > radius * radius) continue;
                    const int sx = x + dx;
                    const int sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= side || sy >= side) continue;
                    best = std::max(best, alpha[static_cast<std::size_t>(sy * side + sx)]);
                }
            out[static_cast<std::size_t>(y * side + x)] = best;
        }
    return out;
}

// A stand-in drawn in code when there is no font: an arrow for the pointing
// icons, a disc for the rest, so nothing shows as a pattern.
Coverage DrawnShape(const IconGlyph& icon, int side) {
    Coverage alpha(static_cast<std::size_t>(side * side), 0.0f);
    const float c = side * 0.5f;
    const float r = kGlyphPixels * 0.42f;
    const bool arrow = icon.glyph == "arrow_forward" || icon.glyph == "navigation";
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float px = x + 0.5f - c;
            const float py = c - (y + 0.5f); // up
            float inside;
            if (arrow) {
                // A triangle pointing up (navigation) or right (arrow_forward).
                const float along = icon.glyph == "navigation" ? py : px;
                const float across = icon.glyph == "navigation" ? px : py;
                // The half width shrinks evenly from r at the base (along = -r) to nothing at the
                // tip (along = r). With r = 43.68 it is 21.84 at the cell's centre.
                inside = (along > -r && std::abs(across) < (r - along) * 0.5f) ? 1.0f : 0.0f;
            } else {
                // The edge fades over one texel: coverage is 1 up to r - 1 from the centre, 0.5 at
                // r - 0.5 and 0 from r on.
                inside = std::clamp(r - std::sqrt(px * px + py * py), 0.0f, 1.0f);
            }
            alpha[static_cast<std::size_t>(y * side + x)] = inside;
        }
    return alpha;
}

// Returns false with `alpha` untouched when the face has no such glyph or cannot render it, and
// the caller then draws a shape instead.
bool RasteriseGlyph(FT_Face face, const IconGlyph& icon, int side, Coverage& alpha) {
    // FreeType gives index 0 for a codepoint the font lacks; loading it would draw the font's
    // "missing" box.
    const FT_UInt index = FT_Get_Char_Index(face, icon.codepoint);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    alpha.assign(static_cast<std::size_t>(side * side), 0.0f);
    // Centred by its ink: the cell is square, the icons are drawn on a square em.
    const int left = (side - static_cast<int>(bitmap.width)) / 2;
    const int top = (side - static_cast<int>(bitmap.rows)) / 2;
    for (unsigned row = 0; row < bitmap.rows; ++row)
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const int x = left + static_cast<int>(column);
            const int y = top + static_cast<int>(row);
            // Ink larger than the cell makes `left` or `top` negative; what sticks out is cropped
            // rather than written into a neighbouring row.
            if (x < 0 || y < 0 || x >= side || y >= side) continue;
            // Rows are stepped by `pitch`, which may be wider than the bitmap or negative, hence
            // the signed arithmetic.
            alpha[static_cast<std::size_t>(y * side + x)] =
                bitmap.buffer[static_cast<std::ptrdiff_t>(row) * bitmap.pitch + column] / 255.0f;
        }
    return true;
}

// Writes one cell: the icon's colour over its rim, straight alpha.
void Paint(std::vector<std::uint8_t>& rgba, int cellX, int cellY, const IconGlyph& icon, const Coverage& glyph) {
    const int side = IconAtlas::kCell;
    const Coverage rim = icon.outlined ? Dilate(glyph, side, kRimRadius) : Coverage(glyph.size(), 0.0f);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float g = glyph[static_cast<std::size_t>(y * side + x)];
            const float o = rim[static_cast<std::size_t>(y * side + x)];
            // The glyph laid over the rim: g = 0.5 on a full rim gives a = 1 and an even mix of
            // the two colours. Dividing by `a` undoes the weighting, as straight alpha needs.
            // Where `a` is 0 the icon's own colour is kept, which avoids dividing by zero and
            // keeps black from bleeding in when the texture is filtered.
            const float a = g + o * (1 - g);
            const glm::vec3 colour = a > 0 ? (icon.colour * g + kRimColour * o * (1 - g)) / a : icon.colour;
            // The cell's row 0 is its top; the atlas counts rows from the bottom.
            const int ax = cellX + x;
            // Row 0 of the glyph lands on cellY + 127, the highest row of the cell.
            const int ay = cellY + (side - 1 - y);
            std::uint8_t* texel = &rgba[static_cast<std::size_t>(ay * IconAtlas::kSize + ax) * 4];
            for (int i = 0; i < 3; ++i) texel[i] = static_cast<std::uint8_t>(std::lround(std::clamp(colour[i], 0.0f, 1.0f) * 255));
            texel[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
        }
}

} // namespace

std::string IconFontPath() {
    return "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
}

const IconAtlas& IconAtlas::Shared() {
    // A function-local static: the first caller builds the atlas, and other threads calling
    // meanwhile wait until it is complete.
    static const IconAtlas atlas(IconFontPath());
    return atlas;
}

IconAtlas::IconAtlas(const std::string& fontPath) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize * kSize) * 4, 0);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // If the library fails to start, the face is not tried and stays null. From here on `face`
    // alone tells whether there is a font.
    if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, fontPath.c_str(), 0, &face) == 0) {
        FT_Set_Pixel_Sizes(face, 0, kGlyphPixels);
        fromFont_ = true;
    } else {
        engine::Log::Warning("No icon font at '" + fontPath +
                             "' (fonts-material-design-icons-iconfont); icons are drawn as plain shapes");
    }
    const int perRow = kSize / kCell;
    int cell = 0;
    for (const IconGlyph& icon : CatalogIcons()) {
        // 1024 / 128 gives 8 cells a row, so 64 icons fit. Those left out get no entry, and Find
        // returns null for them.
        if (cell >= perRow * perRow) {
            engine::Log::Error("The icon atlas is full; '" + std::string(icon.glyph) + "' and after are left out");
            break;
        }
        Coverage alpha;
        if (!face || !RasteriseGlyph(face, icon, kCell, alpha)) {
            if (face) engine::Log::Warning("The icon font has no '" + std::string(icon.glyph) + "'; drawn as a plain shape");
            alpha = DrawnShape(icon, kCell);
        }
        // Cells fill from the bottom left, row by row: cell 9 lies at x = 128, y = 128.
        const int x = (cell % perRow) * kCell;
        const int y = (cell / perRow) * kCell;
        Paint(rgba, x, y, icon, alpha);
        // The rect is smaller than its cell: cell 1 starts at x = 128, but its rect runs from 132
        // to 252 and the next begins at 260, so filtering at an edge meets transparent texels
        // first.
        entries_.emplace_back(std::string(icon.glyph),
                              AtlasRect{x + kCellInset, y + kCellInset, kCell - 2 * kCellInset, kCell - 2 * kCellInset});
        ++cell;
    }
    // The face goes before its library, which would otherwise free it first. The library is
    // checked by itself because it can be open when the font file is not.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
    levels_ = MakeMipChain(kSize, kSize, 4, std::move(rgba));
}

const AtlasRect* IconAtlas::Find(std::string_view glyph) const {
    // The pointer points into `entries_`, so it is good for as long as the atlas lives. Should a
    // name occur twice, the first entry wins.
    for (const auto& [name, rect] : entries_)
        if (name == glyph) return &rect;
    return nullptr;
}

} // namespace platform
