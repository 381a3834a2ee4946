#include "platform/game_view.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "platform/files/png_file.h"
#include "platform/process_clock.h"
#include "platform/render/frame_signature.h"

namespace platform {

GameView::GameView() : scene_(textures_), ui_(textures_), textureCameras_(textures_) {}

void GameView::Draw(engine::Engine& engine, glm::ivec2 size, const UiPointer& pointer, float worldScale) {
    // A scene just loaded has its textures made here, not one by one as they come into view.
    textures_.PreloadFor(engine);
    textureCameraDrawCalls_ =
        textureCameras_.Draw(engine, scene_, WorldSignature(engine), RenderTextureCameras::Refresh::WhenChanged);
    DrawView(engine, size, pointer, worldScale);
}

bool GameView::DrawIfChanged(engine::Engine& engine, glm::ivec2 size, const UiPointer& pointer) {
    MeasureCost(engine.framePeriod());
    textures_.PreloadFor(engine);
    const std::uint64_t world = WorldSignature(engine);
    textureCameraDrawCalls_ = textureCameras_.Draw(engine, scene_, world, RenderTextureCameras::Refresh::Missing);
    const std::uint64_t signature = Signature(engine, world, size, pointer);
    const double now = engine::Time::unscaledTime();
    if (shown_ && signature == shownSignature_ && now - shownAt_ < kMostSecondsUndrawn) return false;
    DrawView(engine, size, pointer, renderScale_.scale());
    shown_ = true;
    shownSignature_ = signature;
    shownAt_ = now;
    return true;
}

void GameView::RefreshTextureCameras(engine::Engine& engine) {
    if (textureCameras_.Draw(engine, scene_, WorldSignature(engine), RenderTextureCameras::Refresh::WhenDue) > 0)
        glFlush(); // the picture is made while the loop waits for the next frame
}

void GameView::MeasureCost(double framePeriod) {
    const double cpu = ProcessCpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    // A frame held back to keep the CPU within its share (CorePacer) is judged
    // by the period it was meant to take: what it would cost at that rate.
    const double frameWall = std::min(std::chrono::duration<double>(wall - wallAt_).count(), framePeriod);
    if (measuring_) renderScale_.Observe(cpu - cpuAt_, frameWall);
    // The first frames load and compile what play then reuses: not a cost to judge play by.
    measuring_ = framesDrawn_ >= kFramesBeforeMeasuring;
    cpuAt_ = cpu;
    wallAt_ = wall;
}

void GameView::DrawView(engine::Engine& engine, glm::ivec2 size, const UiPointer& pointer, float worldScale) {
    const glm::ivec2 world = glm::max(glm::ivec2(glm::round(glm::vec2(size) * worldScale)), glm::ivec2(1));
    if (worldScale >= 1 || size.x <= 1 || size.y <= 1) {
        worldSize_ = size;
        scene_.Draw(engine, size);
    } else {
        DrawWorldScaled(engine, size, world);
    }
    ui_.Draw(engine, size, pointer);
    ++framesDrawn_;
}

void GameView::DrawWorldScaled(engine::Engine& engine, glm::ivec2 size, glm::ivec2 world) {
    GLint shown = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &shown);
    if (!worldTarget_ || worldTarget_->size() != world) {
        worldTarget_.reset();
        worldTarget_ = std::make_unique<RenderTarget>(world);
    }
    worldTarget_->Bind();
    worldSize_ = world;
    scene_.Draw(engine, world);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(shown));
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, world.x, world.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
}

std::uint64_t GameView::Signature(engine::Engine& engine, std::uint64_t world, glm::ivec2 size,
                                  const UiPointer& pointer) const {
    const engine::Camera* camera = engine::Camera::main();
    // Mixed so that no two parts can cancel each other.
    std::uint64_t signature = world;
    for (const std::uint64_t part : {camera ? CameraSignature(*camera) : 0, UiSignature(engine, pointer),
                                     static_cast<std::uint64_t>(size.x) << 32 | static_cast<std::uint32_t>(size.y),
                                     textureCameras_.redraws()})
        signature = (signature ^ part) * 0x9e3779b97f4a7c15ULL + (signature >> 29);
    return signature;
}

void GameView::ReadPixels(glm::ivec2 size, std::vector<std::uint8_t>& rgba) const {
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    rgba.resize(bottomUp.size());
    for (int y = 0; y < size.y; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size.y - 1 - y)), row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    // What is on the screen is opaque, whatever the blending left in alpha.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

bool GameView::SavePng(const std::filesystem::path& path, glm::ivec2 size, std::string& error) const {
    std::vector<std::uint8_t> rgba;
    ReadPixels(size, rgba);
    return WritePng(path, size.x, size.y, rgba, error);
}

} // namespace platform
