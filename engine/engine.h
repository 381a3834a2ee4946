#pragma once
// The engine: scenes, the frame, time, scheduling and the platform state the
// game reads. One engine is current at a time (the static facades Time, Input,
// SceneManager, Application, Prefs, Screen and AudioListener route to it).

#include <atomic>
#include <cstdint>
#include <limits>
#include <functional>
#include <memory>
#include <random>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/message_table.h"
#include "engine/network_state.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scene_registry.h"
#include "engine/store.h"

namespace engine {


class MessageTable;
class NavMeshWorld;
class PhysicsWorld;
class PhysicsWorld2D;
class Prefab;
class UiTree;

struct EngineTime {
    double time = 0;              // scaled, since application start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float deltaTime = 0;          // scaled
    float unscaledDeltaTime = 0;
    float timeScale = 1;          // the scale play asks for
    std::uint8_t timeHolds = 0;   // Time::TimeHolder bits: time stands still whatever the scale
    bool Held() const { return timeHolds != 0; }
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int maxFixedStepsPerFrame = 8;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// What the audio listener hears with (AudioListener).
struct ListenerState {
    bool paused = false;
    bool pauseHeld = false; // a pause held by the game over the one play sets
    float volume = 1;
    AudioMixerGroupRef defaultGroup; // of every source that names none; none: heard straight
};

class Engine {
public:
    // The store is owned; nullptr gives an in-memory store.
    explicit Engine(std::unique_ptr<Store> store = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine all facades use. Asserts one exists.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // One frame of `dt` real seconds (see the phase list in engine.cpp).
    void Step(float dt);
    // True from the start of Step to its end, end-of-frame work included.
    bool inFrame() const { return inFrame_; }

    // --- scenes -----------------------------------------------------------
    SceneRegistry& scenes() { return registry_; }
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    // Holds the reference copies of prefabs: never updated, never searched.
    Scene& assetScene() { return *assetScene_; }
    // Applied at the end of the frame. Unknown names are logged and ignored.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Loads a scene right away, outside any frame (start-up, tests).
    void LoadSceneNow(std::string_view name);
    bool HasPendingSceneLoad() const { return !pendingScene_.empty() || pendingSceneIndex_ >= 0; }
    // Runs `f` with Awake/OnEnable held back, then fires them in creation order
    // for everything created meanwhile.
    void Build(const std::function<void()>& f);
    void DontDestroyOnLoad(GameObject& object);
    // Called with the scene's name after each load, once Awake/OnEnable ran.
    void AddSceneLoadedListener(Behaviour& owner, std::function<void(const Scene&)> listener);
    void RemoveSceneLoadedListener(Behaviour& owner);

    // --- objects ----------------------------------------------------------
    GameObject& CreateObject(std::string name, Transform* parent = nullptr); // in the active scene
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component, float delay = 0);
    GameObject* FindActive(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (auto* t = activeScene_->FindObjectOfType<T>(includeInactive)) return t;
        return persistentScene_->FindObjectOfType<T>(includeInactive);
    }

    // --- time, input, store, application ------------------------------------
    EngineTime& time() { return time_; }
    InputState& input() { return input_; }
    Store& store() { return *store_; }
    void SetFocus(bool hasFocus);
    bool hasFocus() const { return hasFocus_; }
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Frames a second a real-time loop aims at; 0 or less: kDefaultFrameRate.
    int targetFrameRate = -1;
    static constexpr int kDefaultFrameRate = 60;
    // The real time one frame of such a loop is meant to last.
    double framePeriod() const { return 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate); }
    // What the device says of its network (Application::internetReachability).
    NetworkState network;
    // The screen drawn into, in pixels (Screen): the UI's reference size until
    // a view or a test sets it. The engine's, so no run leaves it to the next.
    glm::ivec2 screenSize{1920, 1080};
    // The listener's pause, volume and default group, likewise the engine's:
    // a new engine is heard unpaused at full volume.
    ListenerState listener;
    // The game's random source (Random), likewise: every new engine draws the
    // same sequence until seeded.
    std::mt19937 random{kRandomSeed};
    static constexpr std::uint32_t kRandomSeed = 5489u;

    // Where the UI's rectangles are, resolved at the end of each frame.
    UiTree& ui() { return *ui_; }
    // Grows whenever an object or component is added or freed, or an object
    // is switched on or off, moved under another parent or into another
    // scene: what is built on the scenes' shape can tell it is still right.
    std::uint64_t structureVersion() const { return structureVersion_; }
    // The same but for switching on and off, which a prompt or a panel does
    // every few frames: what lists objects active or not need not be rebuilt.
    std::uint64_t shapeVersion() const { return shapeVersion_; }

    // --- worlds ---------------------------------------------------------------
    // Each is made on first use and is null until then. Declared before the
    // scenes so that they outlive every object in them. Step runs their fixed
    // steps in this order, 3D before 2D; navigation has none.
    // The physics world, made by the first collider or rigid body to enter the simulation.
    std::unique_ptr<PhysicsWorld> physics;
    // The planar trigger world, made likewise.
    std::unique_ptr<PhysicsWorld2D> physics2d;
    // The walkable surface, baked on first use after each scene load.
    std::unique_ptr<NavMeshWorld> navigation;
    // Off only to measure a frame without the physics world's step (the benchmarks).
    bool stepPhysics = true;

    // Main-thread queue: services that finish elsewhere post here; drained
    // once per frame before the delayed calls.
    void Post(std::function<void()> task);

    // --- scheduling (used by Behaviour) -------------------------------------
    void Invoke(Behaviour& owner, std::string_view method, float delay, float repeatRate);
    void CancelInvoke(const Behaviour& owner, std::string_view method); // empty: all
    bool IsInvoking(const Behaviour& owner, std::string_view method) const;
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(const Behaviour& owner);
    std::size_t RunningRoutineCount() const;

    // --- lifecycle (used by GameObject and Behaviour) -----------------------
    void Register(Component& component, PhaseMask phases);
    void OnEnabledChanged(Behaviour& behaviour);
    void OnHierarchyChanged(GameObject& root, bool wasActive);
    void OnReparented(GameObject& object, bool wasActive);
    // Components in the list a phase runs over (only classes overriding it).
    std::size_t PhaseListSize(PhaseBit phase) const;

private:
    struct DelayedCall {
        Behaviour* owner;
        const MessageTable::Entry* entry; // tables are static
        std::string_view name;
        double due;
        float repeatRate; // < 0: once
        std::uint64_t order;
        bool cancelled;
    };
    struct RoutineEntry {
        Behaviour* owner;
        Routine::Handle root;
        std::uint32_t id;
        bool stopped;
        bool running;
    };
    struct TimedDestroy {
        ObjectId target;
        double due;
    };
    struct SceneListener {
        Behaviour* owner;
        std::function<void(const Scene&)> listener;
    };

    void RunPendingStarts();
    void RunPhase(std::vector<Behaviour*>& list, void (Behaviour::*phase)());
    void RunDelayedCalls();
    void RunRoutines();
    void TickRoutine(RoutineEntry& entry);
    void StopRoutineEntry(RoutineEntry& entry);
    bool IsAwake(const WakeCondition& wake) const;
    void EndOfFrame(float scaledDt, float unscaledDt);
    void RunTimedDestroys();
    void FlushDestroyQueue();
    void DestroyNow(std::vector<GameObject*>& roots, std::vector<Component*>& components);
    void MoveToScene(GameObject& root, Scene& to);
    void ApplyPendingSceneLoad();
    void BuildScene(const SceneRegistry::Entry& entry);
    void AddToPhaseLists(Behaviour& b, PhaseMask phases);
    void FireAwake(Behaviour& b);
    void FireEnable(Behaviour& b);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void Unqueue(GameObject& object); // clears the marks of a tree-wide Destroy
    void Forget(Behaviour& b);
    void CompactLists();

    EngineTime time_;
    InputState input_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<UiTree> ui_;
    std::uint64_t structureVersion_ = 1;
    std::uint64_t shapeVersion_ = 1;
    void ShapeChanged() {
        ++shapeVersion_;
        ++structureVersion_;
    }
    SceneRegistry registry_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> assetScene_;
    std::string pendingScene_;
    int pendingSceneIndex_ = -1;

    std::uint64_t nextCreationOrder_ = 1;
    int buildDepth_ = 0;
    std::vector<Behaviour*> awaitingBuild_;

    std::vector<Behaviour*> pendingStarts_;
    std::vector<Behaviour*> fixedUpdates_;
    std::vector<Behaviour*> updates_;
    std::vector<Behaviour*> lateUpdates_;
    std::vector<Behaviour*> onGUIs_;
    std::vector<Behaviour*> advancers_;
    std::vector<Behaviour*> focusListeners_;

    std::vector<DelayedCall> delayedCalls_;
    double nextDelayedDue_ = std::numeric_limits<double>::infinity(); // earliest due of delayedCalls_
    std::uint64_t nextCallOrder_ = 1;
    std::vector<std::size_t> dueScratch_;
    std::vector<RoutineEntry> routines_;
    std::uint32_t nextRoutineId_ = 1;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> destroyBatch_;
    bool listsDirty_ = false;
    std::vector<SceneListener> sceneListeners_;
    std::mutex mainThreadMutex_;
    std::atomic<bool> posted_{false}; // spares the lock on frames with nothing posted
    std::vector<std::function<void()>> mainThreadQueue_;
    std::vector<std::function<void()>> mainThreadScratch_;

    bool hasFocus_ = true;
    bool quitRequested_ = false;
    bool inFrame_ = false;
};

} // namespace engine
