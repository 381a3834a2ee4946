#pragma once
// Cameras that draw into a texture (the map's view from above): each active
// one is drawn into a square texture of its own before the main view, and the
// texture goes into the cache under the target texture's name, so the UI
// image that names it shows what the camera sees.

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Engine;
}

namespace platform {

class SceneRenderer;
class TextureCache;

class RenderTextureCameras {
public:
    static constexpr int kSize = 512;

    explicit RenderTextureCameras(TextureCache& textures);
    ~RenderTextureCameras();
    RenderTextureCameras(const RenderTextureCameras&) = delete;
    RenderTextureCameras& operator=(const RenderTextureCameras&) = delete;

    // Leaves the framebuffer that was bound bound again. Returns the draws made.
    int Draw(engine::Engine& engine, SceneRenderer& scene);

private:
    struct Target {
        std::string name;
        unsigned framebuffer = 0;
        unsigned color = 0;
        unsigned depth = 0;
    };
    const Target& For(const std::string& name);

    TextureCache& textures_;
    std::vector<Target> targets_;
};

} // namespace platform
