/*
 * Turns a picture's name into pixels, or into a text telling where its pixels would come from.
 * Both ways look the name up in the catalogue, whose entry is either drawn by code or a glyph in
 * the shared icon atlas. The text way also tries a PNG in the asset folder first and a generated
 * surface last, so it can answer for names that MakePicture refuses.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/files/asset_folder.h"
#include "platform/render/generated_image.h"
#include "platform/render/icon_atlas.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/picture_drawing.h"
#include "platform/render/picture_source.h"

namespace platform {

namespace {

// The icon's cell cut out of the atlas, for what draws a texture per name
// (world sprites, the OnGUI drawing); the UI samples the atlas itself.
void CutIcon(const AtlasRect& rect, GeneratedImage& image) {
    const auto& atlas = IconAtlas::Shared().rgba();
    image.width = rect.width;
    image.height = rect.height;
    image.rgba.resize(static_cast<std::size_t>(rect.width * rect.height) * 4);
    for (int y = 0; y < rect.height; ++y) {
        // The atlas is kSize pixels wide, so a cell's rows do not follow one another there and
        // each is copied alone, at four bytes a pixel.
        const auto from = atlas.begin() + static_cast<std::ptrdiff_t>(((rect.y + y) * IconAtlas::kSize + rect.x) * 4);
        std::copy_n(from, rect.width * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y * rect.width * 4));
    }
}

} // namespace

// False leaves `image` untouched: the name is not in the catalogue, or its glyph is not in the
// atlas.
bool MakePicture(std::string_view name, GeneratedImage& image) {
    const CatalogPicture* picture = FindCatalogPicture(name);
    if (!picture) return false;
    if (picture->kind == CatalogPicture::Kind::Drawn) {
        DrawPicture(picture->drawn, image);
        return true;
    }
    const AtlasRect* rect = IconAtlas::Shared().Find(picture->icon.glyph);
    if (!rect) return false;
    CutIcon(*rect, image);
    return true;
}

std::string PictureSourceOf(std::string_view name) {
    if (name.empty()) return {};
    const std::string named(name);
    // With an error code given, a failed lookup counts as no file instead of throwing.
    std::error_code missing;
    if (std::filesystem::exists(AssetFolder() / "textures" / (named + ".png"), missing))
        return "file:" + named;
    if (const CatalogPicture* picture = FindCatalogPicture(name)) {
        if (picture->kind == CatalogPicture::Kind::Drawn) return "drawn:" + std::string(picture->drawnName);
        // A glyph the atlas lacks falls through to the surface and the pattern below.
        if (IconAtlas::Shared().Find(picture->icon.glyph))
            return (IconAtlas::Shared().fromFont() ? "icon:" : "shape:") + std::string(picture->icon.glyph);
    }
    GeneratedImage surface;
    if (MakeSurface(name, surface)) return "surface:" + named;
    return "pattern:" + named;
}

} // namespace platform
