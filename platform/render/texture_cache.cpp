/*
 * Finds or makes a GL texture for a name and keeps its id in a map. Get looks among the adopted
 * ids, then among its own, and otherwise has Make read a file or prepare an image. PreloadFor
 * fills the same map ahead of time: images without a file are prepared on several threads, but
 * uploaded on the calling one. Whatever makes or deletes a texture here, the constructor and
 * destructor included, needs the GL context current.
 */
#include "platform/render/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/log.h"
#include "platform/files/asset_folder.h"
#include "platform/files/png_file.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "platform/render/generated_image.h"
#include "platform/render/images_made_ahead.h"
#include "platform/render/scene_textures.h"
#include "platform/render/surface_library.h"
#include "platform/render/texture_upload.h"

namespace platform {

namespace {

// Trilinear for what is seen from far and at a slant: surfaces, pictures, files.
unsigned Upload(const std::vector<MipLevel>& levels) {
    return UploadTexture(levels, TextureTexels::Rgba, TextureEdges::Repeat);
}

} // namespace

TextureCache::TextureCache() : TextureCache(AssetFolder()) {}

TextureCache::TextureCache(std::filesystem::path assets) : directory_(std::move(assets) / "textures") {
    white_ = Upload(TextureLevels(1, 1, {255, 255, 255, 255}));
    constexpr int kDot = 32;
    std::vector<std::uint8_t> spot(kDot * kDot * 4, 255);
    for (int y = 0; y < kDot; ++y)
        for (int x = 0; x < kDot; ++x) {
            const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / (kDot * 0.5f) - 1.0f;
            const float a = std::clamp(1.0f - glm::length(p), 0.0f, 1.0f);
            // Doubling the falloff keeps the spot solid out to half its radius: at 0.25 from the
            // centre a is 0.75 and is capped at 1, at 0.75 it is 0.25 and gives alpha 127.
            spot[static_cast<std::size_t>(y * kDot + x) * 4 + 3] = static_cast<std::uint8_t>(255 * std::min(1.0f, a * 2));
        }
    dot_ = Upload(TextureLevels(kDot, kDot, std::move(spot)));
}

// Adopted ids are left alone, since they belong to whoever made them.
TextureCache::~TextureCache() {
    for (auto& [name, id] : textures_) glDeleteTextures(1, &id);
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &dot_);
}

unsigned TextureCache::Get(std::string_view name) {
    if (!adopted_.empty())
        if (auto found = adopted_.find(name); found != adopted_.end()) return found->second;
    if (auto found = textures_.find(name); found != textures_.end()) return found->second;
    // Only a miss pays for a string: the maps compare names transparently, so a hit allocates
    // nothing.
    std::string key(name);
    const unsigned id = Make(key);
    textures_.emplace(std::move(key), id);
    return id;
}

void TextureCache::PreloadFor(engine::Engine& engine) {
    const engine::Scene& scene = engine.activeScene();
    if (&scene == preloadedScene_ && scene.name() == preloadedSceneName_) return;
    preloadedScene_ = &scene;
    preloadedSceneName_ = scene.name();
    std::vector<std::string> names = SceneTextureNames(engine);
    for (std::string_view name : SurfaceNames()) names.emplace_back(name);
    // Images with no file are made on every core at once (or were made ahead
    // already); only the upload needs this thread's context.
    std::vector<std::string> generated;
    for (const std::string& name : names) {
        if (adopted_.contains(name) || textures_.contains(name)) continue;
        std::error_code missing;
        if (std::filesystem::exists(directory_ / (name + ".png"), missing)) continue;
        // A repeated name would be uploaded twice, and emplace would refuse the second id, leaving
        // that texture with no owner.
        if (std::find(generated.begin(), generated.end(), name) == generated.end()) generated.push_back(name);
    }
    std::vector<PreparedImage> images(generated.size());
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        // Each worker takes the next free index, so no two write the same element, and images
        // already has its full size, so nothing moves while they run.
        for (std::size_t i = next++; i < generated.size(); i = next++) images[i] = PrepareImage(generated[i]);
    };
    {
        // The threads join when this block ends, so the images are finished before the uploads
        // below read them.
        std::vector<std::jthread> helpers;
        // The calling thread counts as one worker, so 20 names on 8 cores start 7 helpers.
        // hardware_concurrency may answer 0, hence the floor of 1.
        const std::size_t count = std::min<std::size_t>(generated.size(), std::max(1u, std::thread::hardware_concurrency()));
        for (std::size_t i = 1; i < count; ++i) helpers.emplace_back(work);
        work();
    }
    for (std::size_t i = 0; i < generated.size(); ++i) {
        const PreparedImage& image = images[i];
        if (image.source == ImageSource::Pattern)
            engine::Log::Info("Texture '" + generated[i] + "' has no file in assets/textures; drawn as its pattern");
        textures_.emplace(generated[i], Upload(image.levels));
    }
    // Names with a file are read and uploaded here, one by one; the rest are in a map by now.
    for (const std::string& name : names) Get(name);
}

void TextureCache::Adopt(const std::string& name, unsigned id) {
    // Once adopted, the name no longer leads to the texture made here, so that one is deleted. An
    // id that Get gave out for it earlier is invalid from then on.
    if (auto made = textures_.find(name); made != textures_.end()) {
        glDeleteTextures(1, &made->second);
        textures_.erase(made);
    }
    adopted_[name] = id;
}

// Makes the texture but does not record it; Get stores the id, so a direct second call would make
// a second texture.
unsigned TextureCache::Make(const std::string& name) {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // Files hold the top row first; textures are read from the bottom up.
    const std::filesystem::path file = directory_ / (name + ".png");
    // Only a regular file is opened: a pipe or a device there would block the frame.
    std::error_code missing;
    // Asked once, so both tests below judge the same answer; with the error code, a failure comes
    // back as a status and not as an exception.
    const std::filesystem::file_status status = std::filesystem::status(file, missing);
    const bool present = std::filesystem::exists(status);
    const bool regular = std::filesystem::is_regular_file(status);
    if (regular && ReadPng(file, width, height, rgba)) {
        std::vector<std::uint8_t> flipped(rgba.size());
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        // With a height of 3, row 0 of the file lands in row 2 and row 1 stays where it is.
        for (int y = 0; y < height; ++y)
            std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                        flipped.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
        return Upload(TextureLevels(width, height, std::move(flipped)));
    }
    // Made once per name, so each name is told once.
    const PreparedImage image = PrepareImage(name);
    const std::string drawnAs = image.source == ImageSource::Pattern ? "pattern" : "generated image";
    if (present && !regular) engine::Log::Warning("Texture file '" + file.string() + "' is not a regular file; '" + name + "' is drawn as its " + drawnAs);
    else if (present) engine::Log::Warning("Texture file '" + file.string() + "' could not be read; '" + name + "' is drawn as its " + drawnAs);
    else if (image.source == ImageSource::Pattern) engine::Log::Info("Texture '" + name + "' has no file in assets/textures; drawn as its pattern");
    return Upload(image.levels);
}

} // namespace platform
