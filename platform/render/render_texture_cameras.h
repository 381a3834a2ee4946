#pragma once
// Cameras that draw into a texture (the map's view from above): each active
// one is drawn into a square texture of its own, and the texture goes into
// the cache under the target texture's name, so the UI image that names it
// shows what the camera sees.
//
// A picture is drawn again only when what it shows changes: at once when the
// camera moves by one of the texture's pixels, turns by half a degree or
// projects differently, and, while the world in front of it changes, at most
// every kWorldRefreshSeconds of real time.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Camera;
class Engine;
} // namespace engine

namespace platform {

class SceneRenderer;
class TextureCache;

class RenderTextureCameras {
public:
    static constexpr int kSize = 512;
    static constexpr double kWorldRefreshSeconds = 0.2;

    enum class Refresh {
        Missing,     // only pictures never drawn
        WhenDue,     // as the rules above say
        WhenChanged, // whatever changed, now: a picture of this very moment
    };

    explicit RenderTextureCameras(TextureCache& textures);
    ~RenderTextureCameras();
    RenderTextureCameras(const RenderTextureCameras&) = delete;
    RenderTextureCameras& operator=(const RenderTextureCameras&) = delete;

    // `world` is the world's signature now. Leaves the framebuffer that was
    // bound bound again. Returns the draws made.
    int Draw(engine::Engine& engine, SceneRenderer& scene, std::uint64_t world, Refresh refresh);
    // Pictures drawn so far, all cameras together.
    std::uint64_t redraws() const { return redraws_; }

private:
    struct Target {
        std::string name;
        unsigned framebuffer = 0;
        unsigned color = 0;
        unsigned depth = 0;
        // What the picture was drawn from; nothing until it first is.
        bool drawn = false;
        std::uint64_t projection = 0;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        std::uint64_t world = 0;
        double drawnAt = 0; // real seconds
    };
    Target& For(const std::string& name);
    static bool Due(const Target& target, const engine::Camera& camera, std::uint64_t world, double now,
                    Refresh refresh);

    TextureCache& textures_;
    std::vector<Target> targets_;
    std::uint64_t redraws_ = 0;
};

} // namespace platform
