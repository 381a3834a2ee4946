// Frames of the gameplay scene through Engine::Step: as the game plays it,
// without the physics step, with the guide line's target near and far, with
// the player walking, with crowds of walking civilians; the first load of the
// scene; and the physics share of a standing frame, its queries and step done
// without the engine. Each counts the heap allocations of its steady frames.

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics_world.h"
#include "engine/transform.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/first_person_controller.h"
#include "game/player/game_manager.h"
#include "game/tasks/player_controller.h"
#include "game/world/civilian_controller.h"
#include "game/world/npc_manager.h"
#include "scenes/gameplay_civilians.h"
#include "scenes/scene_list.h"


namespace {

constexpr float kDt = 0.02f;
// Past the first drain tick (5 s) and the last of the five leaves that blow in
// (one each 10 s), so every schedule has fired once, the scene holds all it
// will, and every list of the engine has grown to its steady size.
constexpr int kWarmUpFrames = 3000;

// The very first load of the gameplay scene in the process, before any other
// benchmark warmed what a load touches: run it alone
// (--benchmark_filter=BM_ColdGamePlayLoad), or first, as it is registered.
void BM_ColdGamePlayLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        RegisterScenes(engine->scenes());
        state.ResumeTiming();
        engine->LoadSceneNow("GamePlay");
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdGamePlayLoad)->Iterations(1)->Unit(benchmark::kMicrosecond);

// "GamePlay" built through the scene list, as the game builds it, and played
// in. The drain keeps running but takes nothing, so the hero lives through
// millions of frames instead of dying of thirst after 500 s and freezing time.
class GamePlayWorld {
public:
    GamePlayWorld() {
        RegisterScenes(engine.scenes());
        engine.LoadSceneNow("GamePlay");
        Corvane::AdvancedGameManager::Instance->HungerSpeed = 0;
        Corvane::AdvancedGameManager::Instance->ThirstSpeed = 0;
        for (int frame = 0; frame < kWarmUpFrames; ++frame) engine.Step(kDt);
    }
    bool PlayerStands() const {
        const Corvane::FirstPersonController* controller = Corvane::FirstPersonController::Instance.Get();
        return controller && controller->IsActiveAndEnabled() && controller->Grounded &&
               std::abs(controller->transform().position().y) < 0.1f;
    }
    engine::Engine engine;
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    const auto allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// The player stands on the ground: its ground check and controller move run
// every frame, and the physics world steps once per frame.
void BM_EngineStep(benchmark::State& state) {
    GamePlayWorld world;
    if (!world.PlayerStands()) return state.SkipWithError("the player is not standing on the ground");
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) world.engine.Step(kDt);
    ReportAllocations(state, before);
}
BENCHMARK(BM_EngineStep);

// The same frame without the physics world's fixed step (no contacts, no
// trigger messages, no body sync); the ground check and the controller's
// sweeps still query the world.
void BM_EngineStepWithoutPhysicsStep(benchmark::State& state) {
    GamePlayWorld world;
    world.engine.stepPhysics = false;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) world.engine.Step(kDt);
    ReportAllocations(state, before);
    if (!world.PlayerStands()) state.SkipWithError("the player did not stay on the ground");
}
BENCHMARK(BM_EngineStepWithoutPhysicsStep);

// The engine's clock moved on by one frame, as Step moves it, for loops that
// do a frame's work without Step.
void AdvanceClock(engine::Engine& engine) {
    engine::EngineTime& t = engine.time();
    t.time += kDt;
    t.unscaledTime += kDt;
    t.realtimeSinceStartup += kDt;
    t.fixedTime += kDt;
    t.deltaTime = kDt;
    t.unscaledDeltaTime = kDt;
    ++t.frameCount;
}

// The physics share of a standing frame (part of BM_EngineStep, not a floor
// under it): the queries of one real frame are recorded, each distinct one is
// asked again against the world as it stands (nothing moves in between, so
// nothing is synced), and the world takes its fixed step.
void BM_FramePhysicsShare(benchmark::State& state) {
    GamePlayWorld world;
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(&world.engine);
    if (!physics) return state.SkipWithError("the gameplay scene has no physics world");
    std::vector<engine::PhysicsWorld::RecordedQuery> asked;
    physics->RecordQueries(&asked);
    world.engine.Step(kDt);
    physics->RecordQueries(nullptr);
    std::vector<engine::PhysicsWorld::RecordedQuery> queries;
    for (const auto& query : asked)
        if (std::find(queries.begin(), queries.end(), query) == queries.end()) queries.push_back(query);
    state.counters["queries"] = static_cast<double>(queries.size());
    state.counters["queries_asked"] = static_cast<double>(asked.size());
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        AdvanceClock(world.engine);
        for (const auto& query : queries) benchmark::DoNotOptimize(physics->Replay(query));
        world.engine.time().inFixedStep = true;
        physics->Step(kDt);
        world.engine.time().inFixedStep = false;
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_FramePhysicsShare);

// The player standing `state.range(0)` units short of the guide line's
// target, straight ahead along +x from where it stands, in the open ground
// east of the lobby; 0 stands at it.
void BM_GuideLine(benchmark::State& state) {
    GamePlayWorld world;
    PlayerController* guide = PlayerController::ins.Get();
    if (!guide) return state.SkipWithError("the gameplay scene has no guide line");
    if (!world.PlayerStands()) return state.SkipWithError("the player is not standing on the ground");
    engine::GameObject& target = world.engine.CreateObject("Bench Target");
    target.transform().SetPosition(guide->transform().position() +
                                   glm::vec3(static_cast<float>(state.range(0)), 0, 0));
    guide->target = &target.transform();
    for (int frame = 0; frame < 50; ++frame) world.engine.Step(kDt);
    state.counters["points"] = static_cast<double>(guide->pathPoints.size());
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) world.engine.Step(kDt);
    ReportAllocations(state, before);
}
BENCHMARK(BM_GuideLine)->Arg(0)->Arg(35);

// The player walking back and forth (a second each way) towards and away from
// a guide target 35 units ahead, turning a little: the camera moves every
// frame, so the look ray and the guide line have work each frame.
void BM_WalkingFrame(benchmark::State& state) {
    GamePlayWorld world;
    PlayerController* guide = PlayerController::ins.Get();
    if (!guide) return state.SkipWithError("the gameplay scene has no guide line");
    if (!world.PlayerStands()) return state.SkipWithError("the player is not standing on the ground");
    engine::GameObject& target = world.engine.CreateObject("Bench Target");
    target.transform().SetPosition(guide->transform().position() + glm::vec3(35, 0, 0));
    guide->target = &target.transform();
    engine::InputState& input = world.engine.input();
    const glm::vec3 start = guide->transform().position();
    int frame = 0;
    auto walk = [&] {
        input.SetAxis("Vertical", (frame / 50) % 2 == 0 ? 1.0f : -1.0f);
        input.SetAxis("Mouse X", (frame / 25) % 2 == 0 ? 0.2f : -0.2f);
        ++frame;
        world.engine.Step(kDt);
    };
    for (int warm = 0; warm < 200; ++warm) walk();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) walk();
    ReportAllocations(state, before);
    state.counters["moved"] = glm::distance(start, guide->transform().position());
    input.SetAxis("Vertical", 0);
    input.SetAxis("Mouse X", 0);
}
BENCHMARK(BM_WalkingFrame);

// CPU seconds of this process so far: the benchmarks report CPU time too.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// N civilians walking their rounds on the gameplay scene: the scene's four
// and more built like them, out all day (the schedule never sends them home).
// `us_per_civilian` is what each adds to a frame: the crowd's frame less the
// same scene's frame before the civilians came out (`base_frame_us`), over N.
void BM_Civilians(benchmark::State& state) {
    constexpr int kBaseFrames = 1000;
    GamePlayWorld world;
    GameManager* registry = GameManager::Instance.Get();
    engine::GameObject* root = registry ? registry->Npcs.Get() : nullptr;
    if (!root) return state.SkipWithError("the gameplay scene has no civilians' root");
    if (root->activeSelf()) return state.SkipWithError("the civilians are out before the base frame is measured");
    const double baseStart = CpuSeconds();
    for (int frame = 0; frame < kBaseFrames; ++frame) world.engine.Step(kDt);
    const double baseFrame = (CpuSeconds() - baseStart) / kBaseFrames;
    root->SetActive(true);
    Corvane::NPCManager* schedule = Corvane::NPCManager::Instance.Get();
    if (!schedule) return state.SkipWithError("the civilians have no schedule");
    schedule->GoingHomeHour = 25;
    const auto wanted = static_cast<std::size_t>(state.range(0));
    world.engine.Build([&] {
        for (std::size_t i = schedule->Civilians.size(); i < wanted; ++i)
            AddGameplayCivilian(world.engine.activeScene(), i);
    });
    // Out of their first pause (3 to 9 s) and on their way.
    for (int frame = 0; frame < 600; ++frame) world.engine.Step(kDt);
    const std::uint64_t before = bench::AllocationCount();
    const double crowdStart = CpuSeconds();
    for (auto _ : state) world.engine.Step(kDt);
    const double crowdFrame = (CpuSeconds() - crowdStart) / static_cast<double>(state.iterations());
    ReportAllocations(state, before);
    std::size_t walking = 0;
    for (const auto& civilian : schedule->Civilians)
        if (civilian && civilian->agent && glm::length(civilian->agent->velocity()) > 0.1f) ++walking;
    state.counters["civilians"] = static_cast<double>(schedule->Civilians.size());
    state.counters["walking"] = static_cast<double>(walking);
    state.counters["base_frame_us"] = baseFrame * 1e6;
    state.counters["us_per_civilian"] =
        (crowdFrame - baseFrame) * 1e6 / static_cast<double>(schedule->Civilians.size());
}
BENCHMARK(BM_Civilians)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The first load of the gameplay scene in a fresh engine, its physics world
// and Bullet's pools made with it.
void BM_FirstGamePlayLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        RegisterScenes(engine->scenes());
        state.ResumeTiming();
        engine->LoadSceneNow("GamePlay");
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstGamePlayLoad)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
