// One frame of the gameplay scene through Engine::Step, against the same
// components' per-frame work done by a plain loop of direct calls, with the
// heap allocations of each steady-state frame counted.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "game/hud/game_canvas.h"
#include "game/hud/settings_manager.h"
#include "game/hud/sound_manager.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/first_person_controller.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "scenes/scene_list.h"

// --- allocation counting ------------------------------------------------------

namespace {
std::atomic<std::uint64_t> allocationCount{0};

void* Allocate(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr float kDt = 0.02f;
// Past the first drain tick (5 s), so every schedule has fired once and every
// list of the engine has grown to its steady size.
constexpr int kWarmUpFrames = 300;

// The hero's repeating calls, as it schedules them when the scene starts.
constexpr double kStaminaFirst = 1, kStaminaEvery = 0.25;
constexpr double kDrainFirst = 5, kDrainEvery = 10;

// The direct loop has to do what the engine does for this scene, so it must
// know which classes of the scene have per-frame phases. None has an Update
// yet; the ones that follow time are the audio sources and animations.
template <class T>
constexpr bool HasUpdate = (engine::PhasesOf<T>() & engine::kPhaseUpdate) != 0;
static_assert(!HasUpdate<Corvane::HeroPlayerScript> && !HasUpdate<Corvane::AdvancedGameManager> &&
                  !HasUpdate<GameManager> && !HasUpdate<Levels> && !HasUpdate<Corvane::GameCanvas> &&
                  !HasUpdate<SoundManager> && !HasUpdate<SettingsManager> &&
                  !HasUpdate<Corvane::FirstPersonController> && !HasUpdate<Corvane::CameraScript> &&
                  !HasUpdate<engine::AudioSource> && !HasUpdate<engine::Animation> && !HasUpdate<engine::Button>,
              "a scene class gained an Update: call it from DirectFrame too");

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
    engine::Engine engine;
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    const auto allocations = allocationCount.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_EngineStep(benchmark::State& state) {
    GamePlayWorld world;
    const std::uint64_t before = allocationCount.load(std::memory_order_relaxed);
    for (auto _ : state) world.engine.Step(kDt);
    ReportAllocations(state, before);
}
BENCHMARK(BM_EngineStep);

// The same per-frame work without the engine's frame: advance time, the
// Updates (none yet), the hero's due repeating calls, then audio and
// animation time.
class DirectFrame {
public:
    explicit DirectFrame(GamePlayWorld& world) : hero_(*Corvane::HeroPlayerScript::Instance) {
        // The engine's own schedule would otherwise fire alongside the direct calls.
        hero_.CancelInvoke();
        // Picks the schedule up where the warm-up left it: the hero started it
        // in the first frame.
        time_ = world.engine.time().time;
        const double started = kDt;
        nextStamina_ = started + kStaminaFirst;
        nextDrain_ = started + kDrainFirst;
        while (nextStamina_ <= time_) nextStamina_ += kStaminaEvery;
        while (nextDrain_ <= time_) nextDrain_ += kDrainEvery;
        for (engine::Scene* scene : {&world.engine.activeScene(), &world.engine.persistentScene()})
            for (const auto& object : scene->objects()) {
                object->GetComponents(audio_);
                object->GetComponents(animations_);
            }
    }

    void Run() {
        time_ += kDt;
        for (engine::Behaviour* b : updaters_) b->Update();
        if (time_ >= nextStamina_) {
            nextStamina_ += kStaminaEvery;
            hero_.IncreaseStamina();
        }
        if (time_ >= nextDrain_) {
            nextDrain_ += kDrainEvery;
            hero_.CheckHungrinessAndThirst();
        }
        for (engine::AudioSource* source : audio_) source->AdvanceTime(kDt, kDt);
        for (engine::Animation* animation : animations_) animation->AdvanceTime(kDt, kDt);
    }

private:
    Corvane::HeroPlayerScript& hero_;
    std::vector<engine::Behaviour*> updaters_; // see HasUpdate above
    std::vector<engine::AudioSource*> audio_;
    std::vector<engine::Animation*> animations_;
    double time_ = 0;
    double nextStamina_ = 0;
    double nextDrain_ = 0;
};

void BM_DirectCalls(benchmark::State& state) {
    GamePlayWorld world;
    DirectFrame frame(world);
    const std::uint64_t before = allocationCount.load(std::memory_order_relaxed);
    for (auto _ : state) frame.Run();
    ReportAllocations(state, before);
}
BENCHMARK(BM_DirectCalls);

} // namespace

BENCHMARK_MAIN();
