// The gameplay scene drawn at 1280 x 720 into an offscreen target on Mesa's
// software renderer: a whole frame (simulation and drawing) and the drawing
// alone, with the draw calls of a frame and its heap allocations (the C++
// ones of the whole process, Mesa's own included).

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include <epoxy/gl.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "game/hud/game_canvas.h"
#include "game/player/advanced_game_manager.h"
#include "game/world/weather_manager.h"
#include "platform/game_view.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/render_target.h"
#include "scenes/scene_list.h"


namespace {

constexpr float kDt = 0.02f;
constexpr glm::ivec2 kSize = {1280, 720};
// As the frame benchmark: every schedule has fired once and the scene holds
// all it will (the last leaf blows in at 50 s); every texture, pattern and
// buffer is made and grown.
constexpr int kWarmUpFrames = 3000;

// "GamePlay" as the game builds it, with a view drawing it offscreen. The
// drain takes nothing, so the hero never dies of thirst mid-run.
class DrawnWorld {
public:
    // `busy`: rain falling and the map open over the guide line's world, each
    // the way the game turns it on.
    explicit DrawnWorld(std::string& error, bool busy = false) : context(platform::OffscreenContext::Open(error)) {
        if (!context) return;
        target = std::make_unique<platform::RenderTarget>(kSize);
        view = std::make_unique<platform::GameView>();
        RegisterScenes(engine.scenes());
        engine.LoadSceneNow("GamePlay");
        Corvane::AdvancedGameManager::Instance->HungerSpeed = 0;
        Corvane::AdvancedGameManager::Instance->ThirstSpeed = 0;
        target->Bind();
        // The weather's random draws stay out of the run: dry, or raining throughout.
        if (engine::GameObject* manager = engine.FindActive("WeatherManager"))
            if (auto* weather = manager->GetComponent<Corvane::WeatherManager>()) weather->SetEnabled(false);
        if (engine::GameObject* rain = engine.FindActive("Rain"))
            if (auto* effect = rain->GetComponent<engine::ParticleSystem>()) {
                effect->Stop();
                if (busy) effect->Play();
            }
        if (busy)
            if (Corvane::GameCanvas* hud = Corvane::GameCanvas::Instance.Get()) hud->ToogleMap();
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            engine.Step(kDt);
            Draw();
        }
    }
    void Draw() {
        view->Draw(engine, kSize);
        glFinish();
    }
    std::unique_ptr<platform::OffscreenContext> context;
    std::unique_ptr<platform::RenderTarget> target;
    std::unique_ptr<platform::GameView> view;
    engine::Engine engine;
};

void Report(benchmark::State& state, const DrawnWorld& world, std::uint64_t before) {
    const auto allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["draw_calls"] = world.view->drawCalls();
    state.counters["mesh_batches"] = world.view->sceneBatches();
    state.counters["ui_draw_calls"] = world.view->uiDrawCalls();
    state.counters["world_quads"] = static_cast<double>(world.view->worldQuads());
}

void BM_GameplayFrame(benchmark::State& state) {
    std::string error;
    DrawnWorld world(error);
    if (!world.context) return state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        world.engine.Step(kDt);
        world.Draw();
    }
    Report(state, world, before);
}
BENCHMARK(BM_GameplayFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GameplayDrawOnly(benchmark::State& state) {
    std::string error;
    DrawnWorld world(error);
    if (!world.context) return state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    const auto before = bench::AllocationCount();
    for (auto _ : state) world.Draw();
    Report(state, world, before);
}
BENCHMARK(BM_GameplayDrawOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// Rain falling, the map open (its camera drawing the complex from above into
// the map's texture) and the guide line drawn to the first task.
void BM_GameplayFrameRainMapGuide(benchmark::State& state) {
    std::string error;
    DrawnWorld world(error, true);
    if (!world.context) return state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        world.engine.Step(kDt);
        world.Draw();
    }
    Report(state, world, before);
}
BENCHMARK(BM_GameplayFrameRainMapGuide)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
