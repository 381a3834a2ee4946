#include "platform/render/render_texture_cameras.h"

#include <epoxy/gl.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture_cache.h"

namespace platform {

RenderTextureCameras::RenderTextureCameras(TextureCache& textures) : textures_(textures) {}

RenderTextureCameras::~RenderTextureCameras() {
    for (Target& target : targets_) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteRenderbuffers(1, &target.depth);
        glDeleteTextures(1, &target.color);
    }
}

const RenderTextureCameras::Target& RenderTextureCameras::For(const std::string& name) {
    for (const Target& target : targets_)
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
    textures_.Adopt(name, target.color);
    targets_.push_back(std::move(target));
    return targets_.back();
}

int RenderTextureCameras::Draw(engine::Engine& engine, SceneRenderer& scene) {
    GLint bound = 0;
    bool switched = false;
    int draws = 0;
    for (engine::Scene* from : {&engine.persistentScene(), &engine.activeScene()}) {
        for (const auto& object : from->objects()) {
            if (!object->activeInHierarchy()) continue;
            const auto* camera = object->GetComponent<engine::Camera>();
            if (!camera || !camera->IsEnabled() || !camera->targetTexture) continue;
            if (!switched) glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
            switched = true;
            glBindFramebuffer(GL_FRAMEBUFFER, For(camera->targetTexture->name).framebuffer);
            scene.DrawFrom(engine, *camera, {kSize, kSize});
            draws += scene.drawCalls();
        }
    }
    if (switched) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return draws;
}

} // namespace platform
