#pragma once
// What the runner draws into: a window with live input, or an offscreen
// target for screenshots of a headless run.

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/game_view.h"
#include "platform/input/live_input.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/render_target.h"
#include "platform/window.h"

namespace engine {
class Engine;
}

class ViewSession {
public:
    // Null, with the reason in `error`, when the window cannot open.
    static std::unique_ptr<ViewSession> OpenWindow(const platform::WindowOptions& options, std::string& error);
    // Null, with the reason in `error`, when there is no offscreen OpenGL.
    static std::unique_ptr<ViewSession> OpenOffscreen(glm::ivec2 size, std::string& error);
    ~ViewSession();

    bool windowed() const { return window_ != nullptr; }
    // The window's events, before each frame; nothing offscreen.
    void Poll(engine::Engine& engine, float dt);
    bool closed() const { return input_ && input_->closed(); }
    // What to do, from inside the display's error handler, when the window
    // turns out destroyed under one of the frame's own requests.
    void SetWindowLastResort(std::function<void()> lastResort) {
        if (window_) window_->SetLastResort(std::move(lastResort));
    }
    // Draws the engine as it stands now, for a picture of this moment.
    void Draw(engine::Engine& engine);
    // A window's frame (offscreen, the same without showing it): drawn and
    // shown only when it would look different from the one on the screen;
    // then the cursor state follows the game's, and the texture cameras draw
    // what is due for the next frame. True when it drew.
    bool Show(engine::Engine& engine);
    // The last drawing as a PNG.
    bool Save(const std::filesystem::path& path, std::string& error) const;
    glm::ivec2 size() const;
    const platform::GameView& view() const { return *view_; }

private:
    ViewSession() = default;

    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::OffscreenContext> offscreen_;
    std::unique_ptr<platform::RenderTarget> target_;
    std::unique_ptr<platform::GameView> view_;
    std::unique_ptr<platform::LiveInput> input_;
};
