#pragma once
// Every icon of the picture catalogue in one RGBA image: each glyph of the
// Material Design icon font rasterised by FreeType into its own cell, in its
// colour (white ones take the UI's tint), with a dark rim where it is drawn
// over the world. Without the font each icon is a shape drawn in code, and
// that is logged once. No GL here: the renderers upload it, its mipmaps made
// with it, so the first thread to ask (a worker, while the window opens) pays
// for all of it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/mip_chain.h"

namespace platform {

// Pixels of the atlas, y counted from its bottom row as textures are read.
struct AtlasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class IconAtlas {
public:
    static constexpr int kSize = 1024;
    static constexpr int kCell = 128;

    // Built once, from the installed font.
    static const IconAtlas& Shared();
    explicit IconAtlas(const std::string& fontPath);

    bool fromFont() const { return fromFont_; }
    const std::vector<std::uint8_t>& rgba() const { return levels_[0].texels; } // kSize x kSize, bottom row first
    // rgba() and its mipmaps, down to one texel.
    const std::vector<MipLevel>& levels() const { return levels_; }
    // Where the icon of that glyph name lies; null for one the atlas lacks.
    const AtlasRect* Find(std::string_view glyph) const;
    const std::vector<std::pair<std::string, AtlasRect>>& entries() const { return entries_; }

private:
    std::vector<MipLevel> levels_;
    std::vector<std::pair<std::string, AtlasRect>> entries_;
    bool fromFont_ = false;
};

// The icon font's file (fonts-material-design-icons-iconfont).
std::string IconFontPath();

} // namespace platform
