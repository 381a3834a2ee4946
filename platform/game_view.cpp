#include "platform/game_view.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "platform/files/png_file.h"

namespace platform {

GameView::GameView() : scene_(textures_), ui_(textures_), textureCameras_(textures_) {}

void GameView::Draw(engine::Engine& engine, glm::ivec2 size, const UiPointer& pointer) {
    // A scene just loaded has its textures made here, not one by one as they come into view.
    textures_.PreloadFor(engine);
    textureCameraDrawCalls_ = textureCameras_.Draw(engine, scene_);
    scene_.Draw(engine, size);
    ui_.Draw(engine, size, pointer);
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
