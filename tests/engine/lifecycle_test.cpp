/*
 * Checks which callbacks a behaviour gets and in what order. After Awake and OnEnable comes a
 * single Start, and then each phase of a frame runs over all behaviours in creation order before
 * the next phase begins. Recorders write every callback to the fixture's log, which the tests
 * clear between steps and compare as a whole. Further tests cover enabling and activation, objects
 * spawned or destroyed within a frame, and the engine's phase lists, which hold only behaviours
 * that override the phase.
 */
#include <array>
#include <cstddef>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/message_table.h"
#include "engine/objects.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

using LifecycleTest = SceneFixture;

TEST_F(LifecycleTest, CallbacksFollowCreationOrderAcrossObjects) {
    LoadNow("Order", [this](Scene& scene) {
        GameObject& a = CreateRecorded(scene, "A");
        CreateRecorded(scene, "C");
        CreateRecorded(scene, "B", &a.transform()); // created last, so it wakes last
    });
    // Awake and OnEnable come as a pair for each behaviour, unlike the later phases. The hierarchy
    // does not count: B is a child of A and still comes after C.
    EXPECT_EQ(log, (EventLog{"A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable", "B.Awake", "B.OnEnable"}));

    log.clear();
    Step(2);
    EXPECT_EQ(log, (EventLog{
                       "A.Start", "C.Start", "B.Start",                   // before the first FixedUpdate
                       "A.FixedUpdate", "C.FixedUpdate", "B.FixedUpdate", //
                       "A.Update", "C.Update", "B.Update",                //
                       "A.LateUpdate", "C.LateUpdate", "B.LateUpdate",    //
                       "A.OnGUI", "C.OnGUI", "B.OnGUI",                   //
                       "A.FixedUpdate", "C.FixedUpdate", "B.FixedUpdate", // second frame: no Start
                       "A.Update", "C.Update", "B.Update",                //
                       "A.LateUpdate", "C.LateUpdate", "B.LateUpdate",    //
                       "A.OnGUI", "C.OnGUI", "B.OnGUI",
                   }));
}

// Schedules a delayed call and a routine in Start that both come due in the
// second frame.
class Scheduler : public Recorder {
public:
    using Recorder::Recorder;
    void Start() override {
        Recorder::Start();
        // With frames of equal length, a delay of one deltaTime makes the call due in the second
        // frame, the same one in which the routine resumes.
        Invoke("Ping", Time::deltaTime());
        StartRoutine(AfterAFrame(*this));
    }
    void Ping() { Record("Ping"); }
    // Invoke finds Ping by name through this table, so the entry is needed even though the method
    // belongs to the same class.
    const MessageTable& Messages() const override {
        static const MessageTable table = MessageTable::Of<Scheduler>({{"Ping", &Scheduler::Ping}});
        return table;
    }

private:
    // The coroutine keeps only a reference to the behaviour and uses it after Start has returned,
    // so the Scheduler has to be alive when the routine resumes.
    static Routine AfterAFrame(Scheduler& self) {
        co_await NextFrame{};
        self.Record("Routine");
    }
};

TEST_F(LifecycleTest, DueCallsAndRoutinesRunBetweenUpdateAndLateUpdate) {
    engine.CreateObject("S").AddComponent<Scheduler>(&log);
    Step();
    log.clear();
    Step();
    // Delayed calls come before routines, and both see a frame whose Update has already run.
    EXPECT_EQ(log, (EventLog{"S.FixedUpdate", "S.Update", "S.Ping", "S.Routine", "S.LateUpdate", "S.OnGUI"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakensButStartsOnlyOnceEnabled) {
    Recorder* lamp = nullptr;
    LoadNow("Dark", [&](Scene& scene) {
        lamp = &AddRecorder(scene.CreateObject("Lamp"));
        // The scene wakes its objects after this function has run. The lamp is already disabled by
        // then, so it gets Awake but no OnEnable.
        lamp->SetEnabled(false);
    });
    Step(2);
    EXPECT_EQ(log, EventLog{"Lamp.Awake"});
    EXPECT_FALSE(lamp->IsActiveAndEnabled());

    log.clear();
    lamp->SetEnabled(true);
    EXPECT_EQ(log, EventLog{"Lamp.OnEnable"}); // inside SetEnabled
    Step();
    EXPECT_EQ(log, (EventLog{"Lamp.OnEnable", "Lamp.Start", "Lamp.FixedUpdate", "Lamp.Update", "Lamp.LateUpdate",
                             "Lamp.OnGUI"}));

    log.clear();
    lamp->SetEnabled(false);
    Step();
    lamp->SetEnabled(true);
    Step();
    // The frame stepped while disabled leaves no entry, and enabling again brings OnEnable but no
    // second Start.
    EXPECT_EQ(log, (EventLog{"Lamp.OnDisable", "Lamp.OnEnable", "Lamp.FixedUpdate", "Lamp.Update",
                             "Lamp.LateUpdate", "Lamp.OnGUI"}));
}

TEST_F(LifecycleTest, ObjectBuiltInactiveAwakensOnFirstActivation) {
    GameObject* sleeper = nullptr;
    LoadNow("Night", [&](Scene& scene) {
        sleeper = &CreateRecorded(scene, "Sleeper");
        CreateRecorded(scene, "Dream", &sleeper->transform());
        // Switching the object off before the scene wakes holds back even Awake, for its child as
        // well. A behaviour that is merely disabled does wake.
        sleeper->SetActive(false);
    });
    Step(2);
    EXPECT_TRUE(log.empty());

    sleeper->SetActive(true);
    EXPECT_EQ(log, (EventLog{"Sleeper.Awake", "Sleeper.OnEnable", "Dream.Awake", "Dream.OnEnable"}));
    log.clear();
    Step();
    EXPECT_EQ(Only({"Start", "Update"}), (EventLog{"Sleeper.Start", "Dream.Start", "Sleeper.Update", "Dream.Update"}));

    log.clear();
    sleeper->SetActive(false);
    sleeper->SetActive(true);
    // Awake belongs to the first activation only. Later switches give OnDisable and OnEnable, with
    // the parent before the child in both directions.
    EXPECT_EQ(log, (EventLog{"Sleeper.OnDisable", "Dream.OnDisable", "Sleeper.OnEnable", "Dream.OnEnable"}));
}

TEST_F(LifecycleTest, SetActiveCascadesSynchronouslyToActiveChildrenOnly) {
    GameObject *root = nullptr, *child = nullptr, *grandchild = nullptr, *off = nullptr;
    LoadNow("Tree", [&](Scene& scene) {
        root = &CreateRecorded(scene, "Root");
        child = &CreateRecorded(scene, "Child", &root->transform());
        grandchild = &CreateRecorded(scene, "Grandchild", &child->transform());
        off = &CreateRecorded(scene, "Off", &root->transform()); // switched off itself: no cascade reaches it
        off->SetActive(false);
    });
    Step();
    // Copies the entries added after a mark. Each switch can then be checked alone without
    // clearing the log, which the last loop reads from the start.
    auto since = [&](std::size_t mark) { return EventLog(log.begin() + static_cast<std::ptrdiff_t>(mark), log.end()); };

    std::size_t mark = log.size();
    root->SetActive(false);
    EXPECT_EQ(since(mark), (EventLog{"Root.OnDisable", "Child.OnDisable", "Grandchild.OnDisable"}));
    EXPECT_FALSE(root->activeSelf());
    // activeSelf is the object's own switch and stays as it was set; activeInHierarchy also needs
    // every ancestor to be on.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(grandchild->activeInHierarchy());

    mark = log.size();
    root->SetActive(true);
    EXPECT_EQ(since(mark), (EventLog{"Root.OnEnable", "Child.OnEnable", "Grandchild.OnEnable"}));
    EXPECT_TRUE(grandchild->activeInHierarchy());
    EXPECT_FALSE(off->activeInHierarchy());

    // Switching a child off under an inactive parent fires nothing now, and
    // keeps it off when the parent comes back.
    root->SetActive(false);
    // Taken after the root went off, so that its cascade is not counted and only the child's own
    // switch is measured.
    mark = log.size();
    child->SetActive(false);
    EXPECT_EQ(since(mark), EventLog{});
    root->SetActive(true);
    // The child is off by its own switch, so the cascade stops there and does not reach the
    // grandchild, whose own switch is still on.
    EXPECT_EQ(since(mark), EventLog{"Root.OnEnable"});
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_FALSE(child->activeSelf());

    // Off was deactivated before the scene woke and was not switched on since, so not even its
    // Awake may appear.
    for (const std::string& entry : log) EXPECT_FALSE(entry.starts_with("Off.")) << entry;
}

// Creates an object with a recorder in the given phase of the first frame and
// destroys it (or just the recorder) right away.
enum class SpawnPhase { FixedUpdate, Update, LateUpdate };

// Spawns one object in the chosen phase and, unless told otherwise, destroys it in the same call.
// The test sets the public fields after AddComponent and before the first Step; the log pointer
// goes on to the spawned recorder, so its entries land in the log the test compares.
class Spawner : public Behaviour {
public:
    SpawnPhase phase = SpawnPhase::Update;
    bool destroyObject = true;
    bool destroyAtOnce = true;
    EventLog* log = nullptr;

    void FixedUpdate() override { SpawnIn(SpawnPhase::FixedUpdate); }
    void Update() override { SpawnIn(SpawnPhase::Update); }
    void LateUpdate() override { SpawnIn(SpawnPhase::LateUpdate); }

private:
    void SpawnIn(SpawnPhase now) {
        // The phase comes round every frame, and spawned_ limits the work to its first time.
        if (now != phase || spawned_) return;
        spawned_ = true;
        GameObject& object = gameObject().scene().CreateObject("Spawned");
        Recorder& recorder = object.AddComponent<Recorder>(log);
        if (!destroyAtOnce) return;
        // Destroying just the recorder leaves the spawned object in the scene, but the recorder's
        // callbacks must be the same in both cases.
        if (destroyObject) Destroy(object);
        else Destroy(recorder);
    }
    bool spawned_ = false;
};

struct DoomedCase {
    const char* name;
    SpawnPhase phase;
    bool destroyObject;
};

class DestroyedInCreationFrameTest : public SceneFixture, public ::testing::WithParamInterface<DoomedCase> {};

// Awake and OnEnable are matched by OnDisable and OnDestroy, but Start is left out because the
// behaviour is gone before the next frame, where it would have come. An object spawned in
// FixedUpdate gets no Update in that frame either. Three frames are stepped so that a late
// callback would show.
TEST_P(DestroyedInCreationFrameTest, GetsNoStart) {
    Spawner& spawner = engine.CreateObject("Spawner").AddComponent<Spawner>();
    spawner.phase = GetParam().phase;
    spawner.destroyObject = GetParam().destroyObject;
    spawner.log = &log;
    Step(3);
    EXPECT_EQ(log, (EventLog{"Spawned.Awake", "Spawned.OnEnable", "Spawned.OnDisable", "Spawned.OnDestroy"}));
}

INSTANTIATE_TEST_SUITE_P(Phases, DestroyedInCreationFrameTest,
                         ::testing::Values(DoomedCase{"ObjectInFixedUpdate", SpawnPhase::FixedUpdate, true},
                                           DoomedCase{"BehaviourInFixedUpdate", SpawnPhase::FixedUpdate, false},
                                           DoomedCase{"ObjectInUpdate", SpawnPhase::Update, true},
                                           DoomedCase{"BehaviourInLateUpdate", SpawnPhase::LateUpdate, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
    Spawner& spawner = engine.CreateObject("Spawner").AddComponent<Spawner>();
    spawner.destroyAtOnce = false;
    spawner.log = &log;
    Step();
    // Although spawned in Update, the object is passed over by the LateUpdate and OnGUI of the
    // same frame; it joins all phases together in the next one, after its Start.
    EXPECT_EQ(log, (EventLog{"Spawned.Awake", "Spawned.OnEnable"}));
    log.clear();
    Step();
    EXPECT_EQ(log, (EventLog{"Spawned.Start", "Spawned.FixedUpdate", "Spawned.Update", "Spawned.LateUpdate",
                             "Spawned.OnGUI"}));
}

class UpdateOnly : public Behaviour {
public:
    void Update() override {}
};
class LateUpdater : public Behaviour {
public:
    void LateUpdate() override {}
};
// Overrides nothing itself. The override it inherits has to put it in the late list all the same.
class InheritsLateUpdate : public LateUpdater {};
// Awake has no place among the four phases, so this class must not lengthen any of their lists.
class AwakeOnly : public Behaviour {
public:
    void Awake() override {}
};

TEST_F(LifecycleTest, OnlyClassesOverridingAPhaseAreInItsList) {
    constexpr std::array<PhaseBit, 4> kPhases = {kPhaseFixedUpdate, kPhaseUpdate, kPhaseLateUpdate, kPhaseOnGUI};
    auto sizes = [&] {
        std::array<std::size_t, kPhases.size()> out{};
        for (std::size_t i = 0; i < kPhases.size(); ++i) out[i] = engine.PhaseListSize(kPhases[i]);
        return out;
    };
    // Growth is measured against this state, so behaviours already in the lists do not disturb the
    // result.
    const auto before = sizes();

    GameObject& probe = engine.CreateObject("Probe");
    probe.AddComponent<UpdateOnly>();
    probe.AddComponent<InheritsLateUpdate>();
    probe.AddComponent<AwakeOnly>();
    auto grown = sizes();
    for (std::size_t i = 0; i < kPhases.size(); ++i) grown[i] -= before[i];
    EXPECT_EQ(grown, (std::array<std::size_t, 4>{0, 1, 1, 0})) << "fixed, update, late, gui";

    Destroy(probe);
    // The lists are compared only after a frame has run, because the destruction takes effect at
    // its end.
    Step();
    EXPECT_EQ(sizes(), before);
}

} // namespace
} // namespace engine::test
