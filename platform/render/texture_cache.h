#pragma once
// GPU textures by name: the PNG of that name in assets/textures/ when there
// is one, else the image generated for the name (a picture, a surface, or a
// pattern and colour of its own, logged once per name); a file that does not
// load is a warning, once, and the generated image stands in. Made once and
// kept: all at once when a scene is loaded (PreloadFor), else on first use.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace platform {

class TextureCache {
public:
    // The game's assets/textures.
    TextureCache();
    // Image files are looked for in `assets`/textures.
    explicit TextureCache(std::filesystem::path assets);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    unsigned Get(std::string_view name);
    // Makes now every texture the engine's loaded scenes name, and every
    // surface (objects a scene makes later, or paint, use them too), so none
    // is made while the scene plays. Does nothing until the active scene is
    // another than at the last call: call it before drawing each frame.
    void PreloadFor(engine::Engine& engine);
    // From now on `name` is the texture `id`, which stays its maker's (a
    // camera's render target); a pattern made for the name before is dropped.
    void Adopt(const std::string& name, unsigned id);
    // One white texel, for surfaces with no texture.
    unsigned white() const { return white_; }
    // A soft round spot, white, fading to clear at its rim: a particle.
    unsigned dot() const { return dot_; }
    // Textures made from files or generated, so far.
    std::size_t size() const { return textures_.size(); }

private:
    unsigned Make(const std::string& name);

    std::filesystem::path directory_;
    std::map<std::string, unsigned, std::less<>> textures_;
    std::map<std::string, unsigned, std::less<>> adopted_;
    unsigned white_ = 0;
    unsigned dot_ = 0;
    // The scene of the last preload, by address and name: a new scene may
    // reuse the old one's address, but then only a scene of the same name,
    // with the same textures, goes unnoticed.
    const engine::Scene* preloadedScene_ = nullptr;
    std::string preloadedSceneName_;
};

} // namespace platform
