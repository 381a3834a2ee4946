/*
 * Reads the font twice through FreeType: LoadFontMetrics hands the engine's layout the widths as
 * fractions of an em, and MakeFontAtlasImage packs the glyph bitmaps into rows of one square
 * image. SharedFontAtlasImage keeps that image for the process, and FontAtlas uploads it and looks
 * glyphs up in it. The image needs no GL, but creating and destroying a loaded FontAtlas needs a
 * current context.
 */
#include "platform/render/font_atlas.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/log.h"
#include "engine/ui/text_layout.h"
#include "platform/render/texture_upload.h"

namespace platform {

namespace {
constexpr int kAtlasSize = 1024;
constexpr int kPadding = 2;
constexpr int kSolidSide = 4;
} // namespace

std::string FontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

bool LoadFontMetrics() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(library, FontPath().c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(kFontBaseSize));
    // Zero marks a width as not measured; the loop further down replaces it with that of '?'.
    engine::FontMetrics metrics = engine::FontMetrics::Uniform(0);
    metrics.ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f / kFontBaseSize;
    for (int code = 32; code <= 255; ++code) {
        if (code >= 127 && code < 160) continue;
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_DEFAULT) != 0) continue;
        // FreeType counts in 64ths of a pixel: 1536 is 24 pixels, or 0.5 of the 48-pixel em.
        metrics.advances[static_cast<std::size_t>(code)] = static_cast<float>(face->glyph->advance.x) / 64.0f / kFontBaseSize;
    }
    // What the atlas lacks draws as '?', so it measures as one.
    for (float& advance : metrics.advances)
        if (advance == 0) advance = metrics.advances['?'];
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    engine::SetFontMetrics(metrics);
    return true;
}

namespace {

FontAtlasImage MakeFontAtlasImage() {
    FontAtlasImage image;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        image.error = "FreeType does not start; texts are not drawn";
        return image;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, FontPath().c_str(), 0, &face) != 0) {
        image.error = "No font at '" + FontPath() + "' (fonts-dejavu-core); texts are not drawn";
        FT_Done_FreeType(library);
        return image;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(kFontBaseSize));
    image.ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    // A solid corner, so plain rectangles share the glyphs' texture and draw call.
    for (int y = 0; y < kSolidSide; ++y)
        for (int x = 0; x < kSolidSide; ++x) pixels[static_cast<std::size_t>(y) * kAtlasSize + x] = 255;
    int penX = kPadding;
    // The first row starts at 4 + 2 = 6, below the solid corner, so no glyph overwrites it.
    int penY = kSolidSide + kPadding;
    int rowHeight = 0;
    for (int code = kFontAtlasFirst; code <= kFontAtlasLast; ++code) {
        if (code >= 127 && code < 160) continue;
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        const int width = static_cast<int>(slot->bitmap.width);
        const int height = static_cast<int>(slot->bitmap.rows);
        // With the pen at 1000, a glyph 23 wide would need 1025 texels and starts a new row.
        if (penX + width + kPadding > kAtlasSize) {
            penX = kPadding;
            penY += rowHeight + kPadding;
            rowHeight = 0;
        }
        // Once a glyph does not fit, this one and the codes after it stay not present, and Get
        // answers '?' for them.
        if (penY + height + kPadding > kAtlasSize) break;
        // FreeType's rows lie pitch bytes apart, which can differ from the width. A space has an
        // empty bitmap: nothing is copied, yet its advance is kept.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<std::size_t>(penY + y) * kAtlasSize + penX + x] =
                    slot->bitmap.buffer[y * slot->bitmap.pitch + x];
        Glyph& glyph = image.glyphs[static_cast<std::size_t>(code)];
        glyph.uvMin = glm::vec2(penX, penY) / static_cast<float>(kAtlasSize);
        glyph.uvMax = glm::vec2(penX + width, penY + height) / static_cast<float>(kAtlasSize);
        glyph.size = {width, height};
        glyph.bearing = {slot->bitmap_left, slot->bitmap_top};
        glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
        glyph.present = true;
        penX += width + kPadding;
        rowHeight = std::max(rowHeight, height);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    image.levels = MakeMipChain(kAtlasSize, kAtlasSize, 1, std::move(pixels));
    return image;
}

} // namespace

const FontAtlasImage& SharedFontAtlasImage() {
    // The first caller builds the image while others wait; a failure is kept too and not tried
    // again.
    static const FontAtlasImage image = MakeFontAtlasImage();
    return image;
}

FontAtlas::FontAtlas() : image_(SharedFontAtlasImage()) {
    if (!image_.error.empty()) {
        engine::Log::Error(image_.error);
        return;
    }
    texture_ = UploadTexture(image_.levels, TextureTexels::Red, TextureEdges::Clamp);
}

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

// The middle of the 4 by 4 corner, 2 / 1024, has solid texels on all sides, so filtering between
// neighbours still gives full coverage.
glm::vec2 FontAtlas::solidUv() const { return glm::vec2(kSolidSide * 0.5f) / static_cast<float>(kAtlasSize); }

// U+20AC, past the table, gives '?'; without a font that entry is itself blank, with zero size and
// advance.
const Glyph& FontAtlas::Get(char32_t character) const {
    if (character < image_.glyphs.size() && image_.glyphs[character].present) return image_.glyphs[character];
    return image_.glyphs['?'];
}

} // namespace platform
