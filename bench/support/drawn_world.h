#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/game_view.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/render_target.h"

namespace bench {

// "GamePlay" as the game builds it, with a view drawing it offscreen at
// 1280 x 720. The drain takes nothing, so the hero never dies of thirst mid-run.
class DrawnWorld {
public:
    static constexpr float kDt = 0.02f;
    static constexpr glm::ivec2 kSize = {1280, 720};

    struct Setup {
        // Rain falling and the map open over the guide line's world, each the
        // way the game turns it on.
        bool busy = false;
        // The scene's own civilians and more built like them, out all day.
        std::size_t civilians = 0;
        // Fixed steps before the world counts as settled, and every how many of
        // them it is drawn.
        int warmUpFrames = 3000;
        int drawEvery = 1;
    };

    // `context` is null (and `error` says why) without offscreen OpenGL.
    DrawnWorld(std::string& error, const Setup& setup);

    void Draw();

    std::unique_ptr<platform::OffscreenContext> context;
    std::unique_ptr<platform::RenderTarget> target;
    std::unique_ptr<platform::GameView> view;
    engine::Engine engine;

private:
    void AddCivilians(std::size_t wanted);
};

} // namespace bench
