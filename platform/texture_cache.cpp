/*
 * Hands out GL textures by name, making each on its first request and keeping it until the cache
 * is destroyed. Get looks in the map and falls back to Make, which reads a PNG or paints a pattern
 * and passes the pixels to Upload. The cache owns the ids, so callers must not delete them.
 */
#include "platform/texture_cache.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/log.h"
#include "platform/png_file.h"
#include "platform/texture_pattern.h"

namespace platform {

namespace {

unsigned Upload(int width, int height, const std::uint8_t* rgba) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The minifying filter reads the whole mipmap chain; without it the texture would be
    // incomplete. It is built from level 0, so it has to follow the upload.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

std::filesystem::path TextureFile(const std::string& name) {
    return std::filesystem::path(CARETAKER_ASSET_DIR) / "textures" / (name + ".png");
}

} // namespace

TextureCache::TextureCache() {
    const std::uint8_t texel[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, texel);
}

TextureCache::~TextureCache() {
    for (auto& [name, id] : textures_) glDeleteTextures(1, &id);
    glDeleteTextures(1, &white_);
}

unsigned TextureCache::Get(std::string_view name) {
    if (auto found = textures_.find(name); found != textures_.end()) return found->second;
    std::string key(name);
    const unsigned id = Make(key);
    // A pattern is stored like a picture, so a missing file is looked for and logged once per
    // name.
    textures_.emplace(std::move(key), id);
    return id;
}

unsigned TextureCache::Make(const std::string& name) {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // Files hold the top row first; textures are read from the bottom up.
    if (ReadPng(TextureFile(name), width, height, rgba)) {
        std::vector<std::uint8_t> flipped(rgba.size());
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        // Rows swap ends: with a height of 3, row 0 goes to row 2 and row 1 stays.
        for (int y = 0; y < height; ++y)
            std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                        flipped.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
        return Upload(width, height, flipped.data());
    }
    engine::Log::Info("Texture '" + name + "' has no file in assets/textures; drawn as its pattern");
    MakePattern(name, kPatternSize, rgba);
    return Upload(kPatternSize, kPatternSize, rgba.data());
}

} // namespace platform
