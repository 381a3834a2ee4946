// The UI's resolve step alone (UiTree::Resolve: the canvas, every rectangle's
// corners, the masks' clips, the layout groups, the fitters, the texts) on
// the real GamePlay and MainMenu scenes as the scene list builds them, played
// in first; and the hit test a hovering pointer asks each frame. Each counts
// the heap allocations of its steady iterations, which must be none.

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tree.h"
#include "game/player/advanced_game_manager.h"
#include "scenes/scene_list.h"

namespace {

constexpr float kDt = 0.02f;
// Long enough for the HUD's timers, pop-ups and lists to have shown once.
constexpr int kWarmUpFrames = 600;

class UiWorld {
public:
    UiWorld(const char* scene, glm::ivec2 screen) {
        engine::Screen::SetSize(screen.x, screen.y);
        RegisterScenes(engine.scenes());
        engine.LoadSceneNow(scene);
        if (Corvane::AdvancedGameManager::Instance) {
            Corvane::AdvancedGameManager::Instance->HungerSpeed = 0;
            Corvane::AdvancedGameManager::Instance->ThirstSpeed = 0;
        }
        for (int frame = 0; frame < kWarmUpFrames; ++frame) engine.Step(kDt);
    }
    engine::Engine engine;
};

// The benchmark's own thread: the store's writer may save meanwhile.
void Report(benchmark::State& state, const UiWorld& world, std::uint64_t before) {
    const auto allocations = bench::ThreadAllocationCount() - before;
    state.counters["allocs_per_iteration"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["nodes"] = static_cast<double>(const_cast<UiWorld&>(world).engine.ui().nodes().size());
}

const char* SceneOf(benchmark::State& state) { return state.range(0) == 0 ? "GamePlay" : "MainMenu"; }
glm::ivec2 ScreenOf(benchmark::State& state) { return state.range(1) == 0 ? glm::ivec2(1920, 1080) : glm::ivec2(1280, 720); }

// One resolve of a still UI, as the end of Engine::Step does it.
void BM_UiResolve(benchmark::State& state) {
    UiWorld world(SceneOf(state), ScreenOf(state));
    state.SetLabel(std::string(SceneOf(state)) + (state.range(1) == 0 ? " 1920x1080" : " 1280x720"));
    engine::UiTree& ui = world.engine.ui();
    for (int i = 0; i < 10; ++i) ui.Resolve(world.engine); // every list at its steady size
    const std::uint64_t before = bench::ThreadAllocationCount();
    for (auto _ : state) ui.Resolve(world.engine);
    Report(state, world, before);
}
BENCHMARK(BM_UiResolve)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

// A resolve after an object was switched on or off, as one in five frames of
// a walking player's has it (a prompt shown or hidden as the view crosses
// things): not a change of the scenes' shape, so nothing is looked up again.
void BM_UiResolveAfterASwitch(benchmark::State& state) {
    UiWorld world(SceneOf(state), ScreenOf(state));
    state.SetLabel(SceneOf(state));
    engine::UiTree& ui = world.engine.ui();
    engine::GameObject& toggled = world.engine.CreateObject("Bench Toggled");
    for (int i = 0; i < 10; ++i) ui.Resolve(world.engine);
    bool active = true;
    const std::uint64_t before = bench::ThreadAllocationCount();
    for (auto _ : state) {
        active = !active;
        toggled.SetActive(active);
        ui.Resolve(world.engine);
    }
    Report(state, world, before);
}
BENCHMARK(BM_UiResolveAfterASwitch)->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMicrosecond);

// A resolve after the scenes' shape changed (an object moved under another):
// the roots and every rectangle's parts are looked up again.
void BM_UiResolveAfterShapeChange(benchmark::State& state) {
    UiWorld world(SceneOf(state), ScreenOf(state));
    state.SetLabel(SceneOf(state));
    engine::UiTree& ui = world.engine.ui();
    engine::GameObject& holder = world.engine.CreateObject("Bench Holder");
    engine::GameObject& moved = world.engine.CreateObject("Bench Moved");
    for (int i = 0; i < 10; ++i) ui.Resolve(world.engine);
    bool held = false;
    const std::uint64_t before = bench::ThreadAllocationCount();
    for (auto _ : state) {
        held = !held;
        moved.transform().SetParent(held ? &holder.transform() : nullptr);
        ui.Resolve(world.engine);
    }
    Report(state, world, before);
}
BENCHMARK(BM_UiResolveAfterShapeChange)->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMicrosecond);

// What a hovering pointer asks every frame and on every motion: the
// receiver under it, on the UI the frame resolved.
void BM_UiHover(benchmark::State& state) {
    UiWorld world(SceneOf(state), ScreenOf(state));
    state.SetLabel(SceneOf(state));
    const glm::vec2 screen = world.engine.ui().screenSize();
    const glm::vec2 points[] = {screen * 0.5f, screen * 0.1f, screen * 0.9f, {screen.x * 0.9f, screen.y * 0.1f}};
    std::size_t i = 0;
    const std::uint64_t before = bench::ThreadAllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(engine::EventSystem::HoveredAt(points[i++ % 4]));
    Report(state, world, before);
}
BENCHMARK(BM_UiHover)->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
