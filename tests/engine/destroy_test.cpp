/*
 * Exercises deferred destruction: a doomed object or component keeps running through the current
 * frame, then gets OnDisable and OnDestroy at its end, after which each Ref to it reads as empty.
 * Recorders write their callbacks to the fixture's log, and the tests step frames and compare
 * filtered parts of it. Repeated requests, delays in scaled time, a child moved out of a doomed
 * tree and the removal of a single component are covered too. Plain references and pointers do not
 * outlive the frame that destroys their target, so later checks go through a Ref.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

using DestroyTest = SceneFixture;

// Destroys its target in its first Update. fired_ is set even when there is no target, so one
// assigned after that frame is left alone.
class Killer : public Behaviour {
public:
    Ref<GameObject> target;
    void Update() override {
        if (target && !fired_) Destroy(*target);
        fired_ = true;
    }

private:
    bool fired_ = false;
};

// Reads its target after the killer ran, in Update and in LateUpdate.
class Reader : public Behaviour {
public:
    explicit Reader(EventLog* eventLog) : log_(eventLog) {}
    Ref<GameObject> target;
    void Update() override { log_->push_back(std::string("Reader.Sees ") + (target ? target->name : "nothing")); }
    void LateUpdate() override {
        // In the killing frame the target is still whole here, with its leaf attached. From the
        // next frame on the Ref is empty, and this test keeps GetChild from being called on a dead
        // object.
        Transform* leaf = target ? target->transform().GetChild(0) : nullptr;
        log_->push_back(std::string("Reader.LateSees ") + (leaf ? leaf->name() : "nothing"));
    }

private:
    EventLog* log_;
};

TEST_F(DestroyTest, TakesEffectAtTheEndOfTheFrameWithChildren) {
    Ref<GameObject> target, leaf;
    LoadNow("Yard", [&](Scene& scene) {
        // The killer is created before the reader, so its Update runs first. Only with that order
        // does "Reader.Sees Target" show that the target outlives the Destroy call.
        Killer& killer = scene.CreateObject("Killer").AddComponent<Killer>();
        target = CreateRecorded(scene, "Target");
        leaf = CreateRecorded(scene, "Leaf", &target->transform());
        killer.target = target;
        scene.CreateObject("Reader").AddComponent<Reader>(&log).target = target;
    });
    log.clear();

    Step();
    // Both OnDisable calls come before the first OnDestroy, and within each round the parent
    // precedes its child.
    EXPECT_EQ(Only({"Sees", "LateSees", "OnDisable", "OnDestroy"}),
              (EventLog{"Reader.Sees Target", "Reader.LateSees Leaf", "Target.OnDisable", "Leaf.OnDisable",
                        "Target.OnDestroy", "Leaf.OnDestroy"}));
    EXPECT_FALSE(target);
    EXPECT_FALSE(leaf);
    EXPECT_NE(FindActiveObject("Killer"), nullptr);

    log.clear();
    Step();
    // The log is compared whole here, so any callback to a destroyed recorder would fail the test.
    EXPECT_EQ(log, (EventLog{"Reader.Sees nothing", "Reader.LateSees nothing"}));
}

// Not a behaviour: no lifecycle, no enabled flag.
class Marker : public Component {};

// Holds what a case may pass to Destroy. The pointers are good until the end of the frame that
// destroys their targets, so the test makes its Refs before calling the case.
struct Crate {
    GameObject* object;
    Recorder* recorder;
    Marker* marker;
};

// One set of Destroy calls, made between two frames, and which of the three targets must be gone a
// few frames later. A target whose flag is false has to survive.
struct DoubleDestroyCase {
    const char* name;
    std::function<void(const Crate&)> destroy;
    bool objectGone;
    bool recorderGone;
    bool markerGone;
};

class DoubleDestroyTest : public SceneFixture, public ::testing::WithParamInterface<DoubleDestroyCase> {};

TEST_P(DoubleDestroyTest, IsHarmless) {
    const DoubleDestroyCase& c = GetParam();
    GameObject& object = engine.CreateObject("Crate");
    Crate crate{&object, &AddRecorder(object), &object.AddComponent<Marker>()};
    const Ref<GameObject> objectRef = object;
    const Ref<Recorder> recorderRef = crate.recorder;
    const Ref<Marker> markerRef = crate.marker;
    Step();

    c.destroy(crate);
    // Three frames run past the 0.125 s delay of the last case, so a delayed request also comes
    // due after its target has already gone.
    Step(3, kExactDt);
    EXPECT_EQ(!objectRef, c.objectGone);
    EXPECT_EQ(!recorderRef, c.recorderGone);
    EXPECT_EQ(!markerRef, c.markerGone);
    // However many requests were made, the recorder gets one OnDestroy. The marker logs nothing,
    // so PlainComponentTwice expects none.
    EXPECT_EQ(Only({"OnDestroy"}).size(), c.recorderGone ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, DoubleDestroyTest,
    ::testing::Values(
        DoubleDestroyCase{"ObjectTwice",
                          [](const Crate& c) {
                              // Only the object is named, yet its recorder and marker have to go
                              // with it.
                              Destroy(*c.object);
                              Destroy(*c.object);
                          },
                          true, true, true},
        DoubleDestroyCase{"BehaviourTwice",
                          [](const Crate& c) {
                              Destroy(*c.recorder);
                              Destroy(*c.recorder);
                          },
                          false, true, false},
        DoubleDestroyCase{"PlainComponentTwice",
                          [](const Crate& c) {
                              Destroy(*c.marker);
                              Destroy(*c.marker);
                          },
                          false, false, true},
        DoubleDestroyCase{"ComponentsThenTheirObject",
                          [](const Crate& c) {
                              Destroy(*c.recorder);
                              Destroy(*c.marker);
                              Destroy(*c.object);
                          },
                          true, true, true},
        DoubleDestroyCase{"ObjectThenItsComponents",
                          [](const Crate& c) {
                              // The components are requested after the object that already takes
                              // them along, the reverse of the case before.
                              Destroy(*c.object);
                              Destroy(*c.marker);
                              Destroy(*c.recorder);
                          },
                          true, true, true},
        DoubleDestroyCase{"NowAndAfterADelay",
                          [](const Crate& c) {
                              // The delayed requests are made first and then overtaken by
                              // immediate ones for the same targets.
                              Destroy(*c.marker, 0.125f);
                              Destroy(*c.object, 0.125f);
                              Destroy(*c.object);
                              Destroy(*c.marker);
                          },
                          true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The delay counts scaled seconds while dt is the real length of a frame, so the target goes after
// delay / (dt * timeScale) frames. At half speed that is 0.5 / (0.125 * 0.5) = 8. In the case with
// 0.02 s frames, five of them must count as 0.1 s in spite of float rounding.
struct DelayCase {
    const char* name;
    bool wholeObject;
    float delay;
    float timeScale;
    int goneAfterFrame; // 0: still there after 16 frames
    float dt = 0.125f;
};

class DelayedDestroyTest : public SceneFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedDestroyTest, WaitsOnScaledTime) {
    const DelayCase& c = GetParam();
    GameObject& bomb = engine.CreateObject("Bomb");
    Recorder& recorder = AddRecorder(bomb);
    const Ref<Recorder> recorderRef = recorder;
    Time::SetTimeScale(c.timeScale);
    // The recorder ends either way, by itself or with its object, so one Ref to it serves both
    // kinds of case.
    if (c.wholeObject) Destroy(bomb, c.delay);
    else Destroy(recorder, c.delay);

    int goneAfter = 0;
    // Stops at the first frame after which the recorder is gone. When 16 frames pass without that,
    // goneAfter stays 0, which is what the frozen case expects.
    for (int frame = 1; frame <= 16 && !goneAfter; ++frame) {
        Step(1, c.dt);
        if (!recorderRef) goneAfter = frame;
    }
    EXPECT_EQ(goneAfter, c.goneAfterFrame);
    EXPECT_EQ(Only({"OnDestroy"}).size(), c.goneAfterFrame ? 1u : 0u);
}

// One frame is 0.125 s of real time unless the case says.
INSTANTIATE_TEST_SUITE_P(Delays, DelayedDestroyTest,
                         ::testing::Values(DelayCase{"Object", true, 0.5f, 1.0f, 4},
                                           DelayCase{"ObjectAtHalfSpeed", true, 0.5f, 0.5f, 8},
                                           DelayCase{"ObjectAtDoubleSpeed", true, 0.5f, 2.0f, 2},
                                           DelayCase{"ObjectWhileFrozen", true, 0.5f, 0.0f, 0},
                                           DelayCase{"Behaviour", false, 0.25f, 1.0f, 2},
                                           DelayCase{"ObjectAtTheGameStep", true, 0.1f, 1.0f, 5, 0.02f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tree as it stands at the end of the frame decides what dies with the crate, not the tree at
// the time of the call. Having been a child of a doomed object leaves no mark on the loot, so a
// later Destroy works on it as usual.
TEST_F(DestroyTest, ChildTakenOutOfADoomedTreeStaysAndCanBeDestroyedLater) {
    GameObject& crate = engine.CreateObject("Crate");
    GameObject& loot = CreateRecorded(engine.activeScene(), "Loot", &crate.transform());
    const Ref<GameObject> crateRef = crate;
    const Ref<GameObject> lootRef = loot;
    Destroy(crate);
    loot.transform().SetParent(nullptr); // rescued before the frame ends
    Step();
    EXPECT_FALSE(crateRef);
    ASSERT_TRUE(lootRef);
    // Start shows that the rescued loot went through the frame normally. The crate carries no
    // recorder, so its own end leaves no entry.
    EXPECT_EQ(Only({"Start", "OnDestroy"}), EventLog{"Loot.Start"});

    Destroy(loot);
    Step();
    EXPECT_FALSE(lootRef);
    EXPECT_EQ(Only({"Start", "OnDestroy"}), (EventLog{"Loot.Start", "Loot.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyingABehaviourRemovesOnlyIt) {
    GameObject& lamp = engine.CreateObject("Lamp");
    // Both recorders have the same type and differ only by their log names, so GetComponent can
    // tell at the end that the right one was removed.
    Recorder& bulb = AddRecorder(lamp, "Bulb");
    Recorder& toggle = AddRecorder(lamp, "Toggle");
    CreateRecorded(engine.activeScene(), "Shade", &lamp.transform());
    Step();

    log.clear();
    Destroy(bulb);
    Destroy(lamp.transform()); // refused: the transform goes with its object only
    ExpectError("Transform");
    Step();
    // The doomed bulb still gets its Update in this frame, and neither its neighbour nor the child
    // object is disabled along with it.
    EXPECT_EQ(Only({"Update", "OnDisable", "OnDestroy"}),
              (EventLog{"Bulb.Update", "Toggle.Update", "Shade.Update", "Bulb.OnDisable", "Bulb.OnDestroy"}));

    log.clear();
    Step();
    EXPECT_EQ(Only({"Update"}), (EventLog{"Toggle.Update", "Shade.Update"}));
    EXPECT_EQ(lamp.GetComponent<Recorder>(), &toggle);
    EXPECT_EQ(lamp.components().size(), 2u); // the transform and the toggle
    EXPECT_EQ(lamp.transform().childCount(), 1u);
}

} // namespace
} // namespace engine::test
