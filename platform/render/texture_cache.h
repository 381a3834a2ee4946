#pragma once
// GPU textures by name: the PNG of that name in assets/textures/ when there
// is one, else a pattern made from the name (a pattern and colour of its
// own), logged once per name; a file that does not load is a warning, once,
// and the pattern stands in. Made on first use and kept.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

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
    // From now on `name` is the texture `id`, which stays its maker's (a
    // camera's render target); a pattern made for the name before is dropped.
    void Adopt(const std::string& name, unsigned id);
    // One white texel, for surfaces with no texture.
    unsigned white() const { return white_; }
    // A soft round spot, white, fading to clear at its rim: a particle.
    unsigned dot() const { return dot_; }

private:
    unsigned Make(const std::string& name);

    std::filesystem::path directory_;
    std::map<std::string, unsigned, std::less<>> textures_;
    std::map<std::string, unsigned, std::less<>> adopted_;
    unsigned white_ = 0;
    unsigned dot_ = 0;
};

} // namespace platform
