#pragma once
// What the player sees: the 3D world and the UI over it, drawn from the
// engine's state into the bound framebuffer (a window's or a RenderTarget).
// Needs a current OpenGL 3.3 context for its whole life.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/render_scale.h"
#include "platform/render/render_target.h"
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
    // A window that shows nothing new still draws this often, so a window
    // uncovered, or a change nothing here reads, is right again soon.
    static constexpr double kMostSecondsUndrawn = 1;

    GameView();

    // Everything as it stands now, the texture cameras' pictures first: a
    // picture of this very moment. The world is drawn at `worldScale` of the
    // size and scaled up to it, the UI at the size itself.
    void Draw(engine::Engine& engine, glm::ivec2 size, const UiPointer& pointer = {}, float worldScale = 1);
    // A window's frame: drawn only when it would look different from the last
    // one this drew (or kMostSecondsUndrawn of real time has passed); true
    // when it drew. It shows the texture cameras' pictures as they are; only
    // one never drawn is drawn first. The world is drawn at the scale the
    // window's CPU cost so far calls for (see RenderScale).
    bool DrawIfChanged(engine::Engine& engine, glm::ivec2 size, const UiPointer& pointer = {});
    // After a window's frame is shown: the texture cameras' pictures that are
    // due, ready for the next frame, so the view never waits for them.
    void RefreshTextureCameras(engine::Engine& engine);

    // The framebuffer's pixels, top row first.
    void ReadPixels(glm::ivec2 size, std::vector<std::uint8_t>& rgba) const;
    bool SavePng(const std::filesystem::path& path, glm::ivec2 size, std::string& error) const;

    // Of the last drawing.
    int drawCalls() const { return textureCameraDrawCalls_ + scene_.drawCalls() + ui_.drawCalls(); }
    // Line ribbon, sprite and particle quads of the main view.
    std::size_t worldQuads() const { return scene_.worldQuads(); }
    int sceneBatches() const { return scene_.batches(); }
    int uiDrawCalls() const { return ui_.drawCalls(); }
    // The pixels the world was drawn at.
    glm::ivec2 worldSize() const { return worldSize_; }
    // Frames drawn so far, and the texture cameras' pictures.
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    std::uint64_t textureCameraRedraws() const { return textureCameras_.redraws(); }

private:
    void DrawView(engine::Engine& engine, glm::ivec2 size, const UiPointer& pointer, float worldScale);
    // Into a target of its own, then stretched over the bound framebuffer.
    void DrawWorldScaled(engine::Engine& engine, glm::ivec2 size, glm::ivec2 world);
    void MeasureCost(double framePeriod);
    std::uint64_t Signature(engine::Engine& engine, std::uint64_t world, glm::ivec2 size, const UiPointer& pointer) const;

    TextureCache textures_;
    SceneRenderer scene_;
    UiRenderer ui_;
    RenderTextureCameras textureCameras_;
    int textureCameraDrawCalls_ = 0;
    RenderScale renderScale_;
    std::unique_ptr<RenderTarget> worldTarget_;
    glm::ivec2 worldSize_{0};
    // Where the window's cost was last read.
    static constexpr std::uint64_t kFramesBeforeMeasuring = 3;
    bool measuring_ = false;
    double cpuAt_ = 0;
    std::chrono::steady_clock::time_point wallAt_;
    std::uint64_t framesDrawn_ = 0;
    // Of the last frame DrawIfChanged drew.
    bool shown_ = false;
    std::uint64_t shownSignature_ = 0;
    double shownAt_ = 0;
};

} // namespace platform
