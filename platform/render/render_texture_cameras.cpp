/*
 * Keeps one square texture per target name up to date with what its camera sees. Draw walks the
 * active cameras of the persistent and the active scene, finds or makes each one's target through
 * For, and asks Due whether the stored picture is stale. After a redraw the target records the
 * view, the world signature and the time, which the next Due compares against.
 */
#include "platform/render/render_texture_cameras.h"

#include <cmath>

#include <epoxy/gl.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "platform/render/frame_signature.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture_cache.h"

namespace platform {

namespace {

constexpr float kTurnDegrees = 0.5f;
constexpr float kPerspectiveMove = 0.05f; // world units, for a camera with no pixel size on the ground

// How far the camera may move before its picture is one pixel off.
float PixelStep(const engine::Camera& camera) {
    if (!camera.orthographic) return kPerspectiveMove;
    // The view is twice orthographicSize high: a size of 64 gives 128 units over 512 pixels, a
    // step of 0.25 units.
    return 2 * camera.orthographicSize / static_cast<float>(RenderTextureCameras::kSize);
}

float TurnDegrees(glm::quat a, glm::quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the dot product just over 1, where acos would give NaN, hence the cap. A dot of 0.5 is
    // a half angle of 60 degrees, so a turn of 120.
    const float cosHalf = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return glm::degrees(2 * std::acos(cosHalf));
}

} // namespace

RenderTextureCameras::RenderTextureCameras(TextureCache& textures) : textures_(textures) {}

RenderTextureCameras::~RenderTextureCameras() {
    for (Target& target : targets_) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteRenderbuffers(1, &target.depth);
        glDeleteTextures(1, &target.color);
    }
}

// The reference holds only until the next call that adds a target, which may move the vector's
// elements. Making a target also changes the framebuffer binding.
RenderTextureCameras::Target& RenderTextureCameras::For(const std::string& name) {
    for (Target& target : targets_)
        if (target.name == name) return target;
    Target target;
    target.name = name;
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    // From here the cache can serve the texture under this name, before anything has been drawn
    // into it.
    textures_.Adopt(name, target.color);
    targets_.push_back(std::move(target));
    return targets_.back();
}

// The tests run from the strongest reason to the weakest. Movement is measured from the last drawn
// picture, not the last frame, so a slow drift adds up until it crosses the step. A changed world
// alone waits its turn under WhenDue: a picture drawn at 10.0 s is due again at 10.2 s.
bool RenderTextureCameras::Due(const Target& target, const engine::Camera& camera, std::uint64_t world, double now,
                               Refresh refresh) {
    if (!target.drawn) return true;
    if (refresh == Refresh::Missing) return false;
    const engine::Transform& from = camera.transform();
    if (ProjectionSignature(camera) != target.projection) return true;
    if (glm::distance(from.position(), target.position) >= PixelStep(camera)) return true;
    if (TurnDegrees(from.rotation(), target.rotation) >= kTurnDegrees) return true;
    if (world == target.world) return false;
    return refresh == Refresh::WhenChanged || now - target.drawnAt >= kWorldRefreshSeconds;
}

int RenderTextureCameras::Draw(engine::Engine& engine, SceneRenderer& scene, std::uint64_t world, Refresh refresh) {
    GLint bound = 0;
    bool switched = false;
    int draws = 0;
    const double now = engine::Time::unscaledTime();
    for (engine::Scene* from : {&engine.persistentScene(), &engine.activeScene()}) {
        for (engine::GameObject* object : from->ObjectsWith<engine::Camera>()) {
            if (!object->activeInHierarchy()) continue;
            const auto* camera = object->GetComponent<engine::Camera>();
            if (!camera || !camera->IsEnabled() || !camera->targetTexture) continue;
            // Asked once, and before For, which binds a new target's own framebuffer. With no
            // camera to serve, GL is not asked at all.
            if (!switched) glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
            switched = true;
            Target& target = For(camera->targetTexture->name);
            if (!Due(target, *camera, world, now, refresh)) continue;
            glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
            scene.DrawFrom(engine, *camera, {kSize, kSize});
            draws += scene.drawCalls();
            // Recorded only after drawing, so a skipped camera keeps the state its picture really
            // shows.
            target.drawn = true;
            target.projection = ProjectionSignature(*camera);
            target.position = object->transform().position();
            target.rotation = object->transform().rotation();
            target.world = world;
            target.drawnAt = now;
            ++redraws_;
        }
    }
    if (switched) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return draws;
}

} // namespace platform
