// One frame of the gameplay scene through Engine::Step, with and without the
// physics step, against the same components' per-frame work done by a plain
// loop of direct calls, with the heap allocations of each steady-state frame
// counted.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics_world.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/immediate_gui.h"
#include "game/ads/ad_check.h"
#include "game/hud/audio_manager.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/object_placing.h"
#include "game/hud/settings_manager.h"
#include "game/hud/sound_manager.h"
#include "game/inventory/seller_script.h"
#include "game/inventory/speech_manager.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/first_person_controller.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/simple_joystick.h"
#include "game/player/touchpad.h"
#include "game/tasks/player_controller.h"
#include "game/tasks/target_pointer.h"
#include "game/tasks/custom_timer.h"
#include "game/world/city_points_manager.h"
#include "game/world/civilian_controller.h"
#include "game/world/day_night_manager.h"
#include "game/world/minimap.h"
#include "game/world/my_simple_wp_system.h"
#include "game/world/npc_manager.h"
#include "game/world/on_object_enable_or_disable.h"
#include "game/world/player_trigger_relay.h"
#include "game/world/random_object_spawner.h"
#include "game/world/rotation.h"
#include "game/world/water_script.h"
#include "game/world/weather_manager.h"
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
// Past the first drain tick (5 s) and the last of the five leaves that blow in
// (one each 10 s), so every schedule has fired once, the scene holds all it
// will, and every list of the engine has grown to its steady size.
constexpr int kWarmUpFrames = 3000;

// The hero's repeating calls, as it schedules them when the scene starts.
constexpr double kStaminaFirst = 1, kStaminaEvery = 0.25;
constexpr double kDrainFirst = 5, kDrainEvery = 10;

// The direct loop has to do what the engine does for this scene, so it must
// know which classes of the scene have per-frame phases. Those with an Update
// or a LateUpdate are collected from the scene (PerFrameClasses); these have
// none, and the audio sources and animations only follow time.
template <class T>
constexpr bool HasPhase(engine::PhaseBit phase) {
    return (engine::PhasesOf<T>() & phase) != 0;
}
template <class T>
constexpr bool HasFrameWork = HasPhase<T>(engine::kPhaseUpdate) || HasPhase<T>(engine::kPhaseLateUpdate) ||
                              HasPhase<T>(engine::kPhaseFixedUpdate) || HasPhase<T>(engine::kPhaseOnGUI);
static_assert(!HasFrameWork<Corvane::AdvancedGameManager> && !HasFrameWork<GameManager> && !HasFrameWork<Levels> &&
                  !HasFrameWork<SoundManager> &&
                  !HasFrameWork<SettingsManager> && !HasFrameWork<Corvane::AudioManager> &&
                  !HasFrameWork<Corvane::FPSHandRotator> && !HasFrameWork<Corvane::SimpleJoystick> &&
                  !HasFrameWork<engine::AudioSource> && !HasFrameWork<engine::Animation> &&
                  !HasFrameWork<engine::Button> && !HasFrameWork<OnObjectEnableOrDisable> &&
                  !HasFrameWork<PlayerTriggerRelay> && !HasFrameWork<engine::ParticleSystem> &&
                  !HasFrameWork<engine::Animator> && !HasFrameWork<Corvane::NPCManager> &&
                  !HasFrameWork<Corvane::CityPointsManager>,
              "a scene class gained per-frame work: add it to PerFrameClasses");

template <class... T>
struct ClassList {};
// May or may not have per-frame phases; each is collected for the ones it has.
using PerFrameClasses = ClassList<Corvane::HeroPlayerScript, Corvane::FirstPersonController, Corvane::CameraScript,
                                  Corvane::Touchpad, PlayerController, Corvane::GameCanvas, Corvane::TargetPointer,
                                  MySimpleWpSystem, Corvane::WeatherManager, Corvane::Minimap, Corvane::WaterScript,
                                  RandomObjectSpawner, Rotation, Corvane::InventoryManager, Corvane::ObjectPlacing,
                                  Corvane::DayNightManager, CustomTimer, Corvane::CivilianController,
                                  engine::NavMeshAgent, Corvane::SellerScript, Corvane::SpeechManager, adCheck>;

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
    const auto allocations = allocationCount.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// The player stands on the ground: its ground check and controller move run
// every frame, and the physics world steps once per frame.
void BM_EngineStep(benchmark::State& state) {
    GamePlayWorld world;
    if (!world.PlayerStands()) return state.SkipWithError("the player is not standing on the ground");
    const std::uint64_t before = allocationCount.load(std::memory_order_relaxed);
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
    const std::uint64_t before = allocationCount.load(std::memory_order_relaxed);
    for (auto _ : state) world.engine.Step(kDt);
    ReportAllocations(state, before);
    if (!world.PlayerStands()) state.SkipWithError("the player did not stay on the ground");
}
BENCHMARK(BM_EngineStepWithoutPhysicsStep);

// The same per-frame work without the engine's frame: advance time, the
// FixedUpdates and the physics step, the Updates, the hero's due repeating
// calls, the LateUpdates, the repaint of the GUI, then audio and animation time.
class DirectFrame {
public:
    explicit DirectFrame(GamePlayWorld& world)
        : hero_(*Corvane::HeroPlayerScript::Instance), physics_(world.engine.physics.get()), physics2d_(world.engine.physics2d.get()) {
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
                Collect(*object, PerFrameClasses{});
            }
    }

    // Whether the loop calls every component the engine's phase lists hold.
    bool CoversTheEngine(const engine::Engine& engine) const {
        return updaters_.size() + idleUpdaters_ == engine.PhaseListSize(engine::kPhaseUpdate) &&
               lateUpdaters_.size() + idleLateUpdaters_ == engine.PhaseListSize(engine::kPhaseLateUpdate) &&
               fixedUpdaters_.size() + idleFixedUpdaters_ == engine.PhaseListSize(engine::kPhaseFixedUpdate) &&
               guiDrawers_.size() + idleGuiDrawers_ == engine.PhaseListSize(engine::kPhaseOnGUI);
    }

    void Run() {
        time_ += kDt;
        for (engine::Behaviour* b : fixedUpdaters_) b->FixedUpdate();
        if (physics_) physics_->FixedStep(kDt);
        if (physics2d_) physics2d_->FixedStep(kDt);
        for (engine::Behaviour* b : updaters_) b->Update();
        if (time_ >= nextStamina_) {
            nextStamina_ += kStaminaEvery;
            hero_.IncreaseStamina();
        }
        if (time_ >= nextDrain_) {
            nextDrain_ += kDrainEvery;
            hero_.CheckHungrinessAndThirst();
        }
        for (engine::Behaviour* b : lateUpdaters_) b->LateUpdate();
        engine::GUI::BeginEvent(engine::GuiEventType::Repaint);
        for (engine::Behaviour* b : guiDrawers_) b->OnGUI();
        engine::GUI::EndEvent();
        for (engine::AudioSource* source : audio_) source->AdvanceTime(kDt, kDt);
        for (engine::Animation* animation : animations_) animation->AdvanceTime(kDt, kDt);
    }

private:
    template <class... T>
    void Collect(const engine::GameObject& object, ClassList<T...>, bool idle = false) {
        (CollectOf<T>(object, idle), ...);
    }
    template <class T>
    void CollectOf(const engine::GameObject& object, bool idle) {
        std::vector<T*> found;
        object.GetComponents(found);
        for (T* component : found) {
            // The engine's lists hold switched-off components too, and pass them by.
            const bool skipped = idle || !component->IsActiveAndEnabled();
            if constexpr (HasPhase<T>(engine::kPhaseUpdate)) {
                if (skipped) ++idleUpdaters_;
                else updaters_.push_back(component);
            }
            if constexpr (HasPhase<T>(engine::kPhaseLateUpdate)) {
                if (skipped) ++idleLateUpdaters_;
                else lateUpdaters_.push_back(component);
            }
            if constexpr (HasPhase<T>(engine::kPhaseFixedUpdate)) {
                if (skipped) ++idleFixedUpdaters_;
                else fixedUpdaters_.push_back(component);
            }
            if constexpr (HasPhase<T>(engine::kPhaseOnGUI)) {
                if (skipped) ++idleGuiDrawers_;
                else guiDrawers_.push_back(component);
            }
        }
    }

    Corvane::HeroPlayerScript& hero_;
    engine::PhysicsWorld* physics_;     // null while the scene has none
    engine::PhysicsWorld2D* physics2d_;
    std::vector<engine::Behaviour*> updaters_;
    std::vector<engine::Behaviour*> lateUpdaters_;
    std::vector<engine::Behaviour*> fixedUpdaters_;
    std::vector<engine::Behaviour*> guiDrawers_;
    std::size_t idleUpdaters_ = 0;
    std::size_t idleLateUpdaters_ = 0;
    std::size_t idleFixedUpdaters_ = 0;
    std::size_t idleGuiDrawers_ = 0;
    std::vector<engine::AudioSource*> audio_;
    std::vector<engine::Animation*> animations_;
    double time_ = 0;
    double nextStamina_ = 0;
    double nextDrain_ = 0;
};

void BM_DirectCalls(benchmark::State& state) {
    GamePlayWorld world;
    DirectFrame frame(world);
    if (!frame.CoversTheEngine(world.engine))
        return state.SkipWithError("a scene component has per-frame work DirectFrame does not call");
    const std::uint64_t before = allocationCount.load(std::memory_order_relaxed);
    for (auto _ : state) frame.Run();
    ReportAllocations(state, before);
}
BENCHMARK(BM_DirectCalls);

} // namespace

BENCHMARK_MAIN();
