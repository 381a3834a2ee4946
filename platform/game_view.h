#pragma once
// What the player sees: the 3D world and the UI over it, drawn from the
// engine's state into the bound framebuffer (a window's or a RenderTarget).
// Needs a current OpenGL 3.3 context for its whole life.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/render_texture_cameras.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/input/ui_pointer.h"
#include "platform/render/ui_renderer.h"

namespace engine {
class Engine;
}

namespace platform {

class GameView {
public:
    GameView();

    void Draw(engine::Engine& engine, glm::ivec2 size, const UiPointer& pointer = {});
    // The framebuffer's pixels, top row first.
    void ReadPixels(glm::ivec2 size, std::vector<std::uint8_t>& rgba) const;
    bool SavePng(const std::filesystem::path& path, glm::ivec2 size, std::string& error) const;

    // Of the last Draw.
    int drawCalls() const { return textureCameraDrawCalls_ + scene_.drawCalls() + ui_.drawCalls(); }
    // Line ribbon, sprite and particle quads of the main view.
    std::size_t worldQuads() const { return scene_.worldQuads(); }
    int sceneBatches() const { return scene_.batches(); }
    int uiDrawCalls() const { return ui_.drawCalls(); }

private:
    TextureCache textures_;
    SceneRenderer scene_;
    UiRenderer ui_;
    RenderTextureCameras textureCameras_;
    int textureCameraDrawCalls_ = 0;
};

} // namespace platform
