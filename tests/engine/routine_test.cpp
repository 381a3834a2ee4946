/*
 * Pins down in which frame a routine resumes and what ends it early. Test bodies are coroutines
 * that write "<what>@<frame>" entries or store a frame number, and the tests step the engine and
 * compare. A routine runs inside StartRoutine up to its first wait, then continues once per wait
 * in later frames, and a routine awaited by another runs as part of it. Three table-driven suites
 * cover the waits, the ways a host can end, and routines that switch off their own object.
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
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

// Hosts routines and writes "<what>@<frame>" lines to the log.
class Host : public Behaviour {
public:
    explicit Host(EventLog* eventLog) : log_(eventLog) {}
    // Called in frame 2, Note("begin") appends "begin@2".
    void Note(const std::string& what) { log_->push_back(what + "@" + std::to_string(FrameNumber())); }

private:
    // Not owned: it points at the fixture's log.
    EventLog* log_;
};

using RoutineTest = SceneFixture;

Routine TwoFrames(Host& host) {
    host.Note("begin");
    co_await NextFrame{};
    host.Note("second");
    co_await NextFrame{};
    host.Note("third");
}

Routine NeverSuspends(Host& host) {
    host.Note("instant");
    co_return;
}

TEST_F(RoutineTest, FirstSegmentRunsInsideStartRoutine) {
    Host& host = engine.CreateObject("Host").AddComponent<Host>(&log);
    // Two frames pass first, so the expected "begin@2" shows the real frame number and not a
    // default of 0.
    Step(2);
    const RoutineHandle handle = host.StartRoutine(TwoFrames(host));
    EXPECT_TRUE(handle);
    // Checked before any further step, so the entry can have come from StartRoutine itself.
    EXPECT_EQ(log, EventLog{"begin@2"});
    EXPECT_EQ(engine.RunningRoutineCount(), 1u);
    Step(2);
    EXPECT_EQ(log, (EventLog{"begin@2", "second@3", "third@4"}));
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);

    // A body that reaches co_return without waiting is finished when StartRoutine returns, so it
    // is not counted as running.
    host.StartRoutine(NeverSuspends(host));
    EXPECT_EQ(log.back(), "instant@4");
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

// What a waiting routine needs from the test: when it resumed, and a gate for WaitUntil.
struct Probe {
    // Zero means not resumed yet. The loop's frames start at 1, so a real resume cannot be
    // mistaken for it.
    int resumedFrame = 0;
    bool gate = false;
};
using WaitBody = Routine (*)(Probe&);

// Starts its routine in Awake (at the scene build, outside any frame) or in
// Start (inside the first frame).
class Waiter : public Behaviour {
public:
    // These fields are filled in after AddComponent has returned, so Awake has to wait until the
    // build callback is done. Were it to run inside AddComponent, startInAwake would still be
    // false and the FromAwake cases would start a frame late.
    WaitBody body = nullptr;
    Probe* probe = nullptr;
    bool startInAwake = false;
    void Awake() override {
        if (startInAwake) StartRoutine(body(*probe));
    }
    void Start() override {
        if (!startInAwake) StartRoutine(body(*probe));
    }
};

// One row of the wait table. The frame length comes last with a default, so a row names it only
// when it differs.
struct WaitCase {
    const char* name;
    WaitBody body;
    bool startInAwake;
    float timeScale;
    int openGateAfterFrame; // 0: never
    int expectedFrame;      // 0: still waiting after 12 frames
    float dt = 0.125f;
};

class RoutineWaitTest : public SceneFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    Probe probe;
    // Set before the load, so that a routine started in Awake already begins under the case's time
    // scale.
    Time::SetTimeScale(c.timeScale);
    LoadNow("Waiting", [&](Scene& scene) {
        Waiter& waiter = scene.CreateObject("Waiter").AddComponent<Waiter>();
        waiter.body = c.body;
        waiter.probe = &probe;
        waiter.startInAwake = c.startInAwake;
    });
    for (int frame = 1; frame <= 12; ++frame) {
        Step(1, c.dt);
        // The gate opens after the step, so the routine can first see it in the following frame:
        // opened after frame 3, it resumes in frame 4.
        if (frame == c.openGateAfterFrame) probe.gate = true;
    }
    EXPECT_EQ(probe.resumedFrame, c.expectedFrame);
}

// Started in Start at 0.125 s, the wait ends at 0.625 s, which is frame 5. At half speed it runs
// from 0.0625 s to 0.5625 s, nine frames of 0.0625 s. From Awake it begins at 0 and ends at 0.5 s,
// frame 4.
Routine WaitHalfASecond(Probe& p) {
    co_await Wait{0.5f};
    p.resumedFrame = FrameNumber();
}
// Five frames of 0.02 s make 0.1 s, but neither number is exact in binary. The expected frame is
// 5, so rounding must not push the resume to frame 6.
Routine WaitTenthOfASecond(Probe& p) {
    co_await Wait{0.1f};
    p.resumedFrame = FrameNumber();
}
Routine WaitHalfASecondRealtime(Probe& p) {
    co_await WaitRealtime{0.5f};
    p.resumedFrame = FrameNumber();
}
Routine WaitAMillisecond(Probe& p) {
    co_await Wait{0.001f};
    p.resumedFrame = FrameNumber();
}
// A wait of zero still gives up the current frame: begun in frame 1, it resumes in frame 2.
Routine WaitNoTime(Probe& p) {
    co_await Wait{0.0f};
    p.resumedFrame = FrameNumber();
}
Routine WaitForNextFrame(Probe& p) {
    co_await NextFrame{};
    p.resumedFrame = FrameNumber();
}
Routine WaitForGate(Probe& p) {
    // The lambda and the WaitUntil temporary live in the coroutine's frame until the await is
    // over, so the condition can be asked again in later frames.
    co_await WaitUntil{[&p] { return p.gate; }};
    p.resumedFrame = FrameNumber();
}
Routine WaitForOpenDoor(Probe& p) {
    // A condition that is already true does not skip the suspension; the routine goes on in the
    // next frame, as with NextFrame.
    co_await WaitUntil{[] { return true; }};
    p.resumedFrame = FrameNumber();
}

// A frame is 0.125 s of real time unless the case says. Started in Start, a routine begins at the
// first frame's time (0.125 s scaled at full speed).
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"Scaled", WaitHalfASecond, false, 1.0f, 0, 5},
                      WaitCase{"ScaledAtHalfSpeed", WaitHalfASecond, false, 0.5f, 0, 9},
                      WaitCase{"ScaledWhileFrozen", WaitHalfASecond, false, 0.0f, 0, 0},
                      WaitCase{"RealtimeWhileFrozen", WaitHalfASecondRealtime, false, 0.0f, 0, 5},
                      WaitCase{"ShorterThanAFrame", WaitAMillisecond, false, 1.0f, 0, 2},
                      WaitCase{"NoTime", WaitNoTime, false, 1.0f, 0, 2},
                      WaitCase{"NextFrame", WaitForNextFrame, false, 1.0f, 0, 2},
                      WaitCase{"UntilAlreadyTrue", WaitForOpenDoor, false, 1.0f, 0, 2},
                      WaitCase{"UntilTheGateOpens", WaitForGate, false, 1.0f, 3, 4},
                      WaitCase{"UntilAGateThatStaysShut", WaitForGate, false, 1.0f, 0, 0},
                      WaitCase{"ScaledFromAwake", WaitHalfASecond, true, 1.0f, 0, 4},
                      WaitCase{"NextFrameFromAwake", WaitForNextFrame, true, 1.0f, 0, 1},
                      WaitCase{"ShorterThanAFrameFromAwake", WaitAMillisecond, true, 1.0f, 0, 1},
                      WaitCase{"UntilAlreadyTrueFromAwake", WaitForOpenDoor, true, 1.0f, 0, 1},
                      // Twelve frames of 0.125 s sum exactly; the game's 0.02 s frames do not.
                      WaitCase{"ScaledFromAwakeAtTheGameStep", WaitTenthOfASecond, true, 1.0f, 0, 5, 0.02f}),
    [](const auto& info) { return std::string(info.param.name); });

// Begun in frame 0 at time 0 with steps of 0.125 s, the 0.25 s wait ends in frame 2.
Routine Innermost(Host& host) {
    host.Note("inner.begin");
    co_await Wait{0.25f};
    host.Note("inner.end");
}
Routine Middle(Host& host) {
    host.Note("middle.begin");
    co_await NeverSuspends(host); // runs in place, no frame lost
    co_await Innermost(host);
    host.Note("middle.after inner");
    co_await NextFrame{};
    host.Note("middle.end");
}
Routine Outer(Host& host) {
    host.Note("outer.begin");
    co_await Middle(host);
    host.Note("outer.end");
}

TEST_F(RoutineTest, AwaitedRoutineRunsInPlaceUntilItFinishes) {
    Host& host = engine.CreateObject("Host").AddComponent<Host>(&log);
    host.StartRoutine(Outer(host));
    // All three bodies reach their first real wait in one go, before any frame has run.
    EXPECT_EQ(log, (EventLog{"outer.begin@0", "middle.begin@0", "instant@0", "inner.begin@0"}));
    log.clear();
    Step(4, kExactDt);
    // Going back to the awaiting routine costs no frame: the inner end and the middle's next line
    // share frame 2. The single NextFrame then moves the rest to frame 3, where the outer routine
    // ends too.
    EXPECT_EQ(log, (EventLog{"inner.end@2", "middle.after inner@2", "middle.end@3", "outer.end@3"}));
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

// The name is taken by value because a coroutine copies its parameters into its frame. A reference
// to the caller's temporary string would dangle after the first suspension.
Routine Ticker(Host& host, std::string name) {
    for (;;) {
        co_await NextFrame{};
        host.Note(name);
    }
}

TEST_F(RoutineTest, StopRoutineAndStopAllRoutines) {
    Host& host = engine.CreateObject("Host").AddComponent<Host>(&log);
    Host& other = engine.CreateObject("Other").AddComponent<Host>(&log);
    const RoutineHandle a = host.StartRoutine(Ticker(host, "a"));
    host.StartRoutine(Ticker(host, "b"));
    host.StartRoutine(Ticker(host, "c"));
    // A routine on a second host, to show that StopAllRoutines reaches no further than the host it
    // is called on.
    other.StartRoutine(Ticker(other, "other"));
    Step();
    EXPECT_EQ(log, (EventLog{"a@1", "b@1", "c@1", "other@1"}));

    log.clear();
    host.StopRoutine(a);
    host.StopRoutine(a);  // already stopped
    host.StopRoutine({}); // the empty handle
    // Four were started and one was stopped; the repeated stop and the empty handle must not take
    // another one with them.
    EXPECT_EQ(engine.RunningRoutineCount(), 3u);
    Step();
    EXPECT_EQ(log, (EventLog{"b@2", "c@2", "other@2"}));

    log.clear();
    host.StopAllRoutines();
    EXPECT_EQ(engine.RunningRoutineCount(), 1u);
    Step();
    EXPECT_EQ(log, EventLog{"other@3"});
}

// One way for a host to end. The act gets the parent, the object and the behaviour, so each row
// can pick the level it strikes at.
struct HostEndCase {
    const char* name;
    std::function<void(GameObject& parent, GameObject& object, Host& host)> act;
    std::vector<std::string> expectedTicks;
};

class RoutineHostEndTest : public SceneFixture, public ::testing::WithParamInterface<HostEndCase> {};

TEST_P(RoutineHostEndTest, StopsTheRoutine) {
    GameObject& parent = engine.CreateObject("Parent");
    GameObject& object = engine.CreateObject("Host", &parent.transform());
    Host& host = object.AddComponent<Host>(&log);
    // The plain reference dangles once the object is destroyed. The Ref turns false then, and is
    // asked before the object is touched again.
    const Ref<GameObject> objectRef = object;
    host.StartRoutine(Ticker(host, "tick"));
    Step();

    GetParam().act(parent, object, host);
    Step();
    // Coming back does not bring a stopped routine back.
    if (objectRef) {
        // Either of the two may have been switched off, so both are switched on again.
        parent.SetActive(true);
        object.SetActive(true);
    }
    // Four frames have run in all, so a routine that was not stopped shows four ticks, as in the
    // row that merely disables the behaviour.
    Step(2);
    EXPECT_EQ(log, GetParam().expectedTicks);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RoutineHostEndTest,
    ::testing::Values(
        HostEndCase{"ObjectDeactivated", [](GameObject&, GameObject& o, Host&) { o.SetActive(false); }, {"tick@1"}},
        HostEndCase{"ParentDeactivated", [](GameObject& p, GameObject&, Host&) { p.SetActive(false); }, {"tick@1"}},
        // Destruction lands at the end of the frame: that frame still ticks.
        HostEndCase{"ObjectDestroyed", [](GameObject&, GameObject& o, Host&) { Destroy(o); }, {"tick@1", "tick@2"}},
        HostEndCase{"BehaviourDestroyed", [](GameObject&, GameObject&, Host& h) { Destroy(h); }, {"tick@1", "tick@2"}},
        HostEndCase{"BehaviourDisabledOnly",
                    [](GameObject&, GameObject&, Host& h) { h.SetEnabled(false); },
                    {"tick@1", "tick@2", "tick@3", "tick@4"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The object goes inactive while StartRoutine is still running the first segment, before the
// caller has a handle. The segment itself runs on to its next await, hence the second note.
Routine SwitchOffAtOnce(Host& host) {
    host.Note("begin");
    host.gameObject().SetActive(false);
    host.Note("switched off");
    co_await NextFrame{};
    host.Note("never");
}
Routine SwitchOffAfterAWait(Host& host) {
    co_await Wait{0.01f};
    host.gameObject().SetActive(false);
    host.Note("switched off");
    co_await NextFrame{};
    host.Note("never");
}
// The stop and the natural end fall into the same segment, so the same routine must not be
// finished off twice.
Routine SwitchOffAndFinish(Host& host) {
    co_await NextFrame{};
    host.gameObject().SetActive(false);
    host.Note("switched off");
}
// The inner routine completes after the switch-off, which would normally resume this one; the stop
// has to prevent that.
Routine NestedSwitchOffAndFinish(Host& host) {
    co_await SwitchOffAndFinish(host);
    host.Note("never");
}
// Here the inner routine is still waiting when it is stopped, so both levels have to go together.
Routine NestedSwitchOff(Host& host) {
    co_await SwitchOffAfterAWait(host);
    host.Note("never");
}
// Destroy takes effect at the end of the frame, so the host can still write its note after the
// call.
Routine SwitchOffAndDestroy(Host& host) {
    co_await NextFrame{};
    host.gameObject().SetActive(false);
    Destroy(host.gameObject());
    host.Note("switched off");
    co_await NextFrame{};
    host.Note("never");
}

struct SelfSwitchCase {
    const char* name;
    Routine (*body)(Host&);
};

class RoutineSwitchesOffItsObjectTest : public SceneFixture,
                                        public ::testing::WithParamInterface<SelfSwitchCase> {};

TEST_P(RoutineSwitchesOffItsObjectTest, StopsWithoutHarm) {
    GameObject& object = engine.CreateObject("Host");
    Host& host = object.AddComponent<Host>(&log);
    const Ref<GameObject> objectRef = object;
    host.StartRoutine(GetParam().body(host));
    Step(3);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    // Null in the row that destroys the object; in the others it must be inactive but alive.
    if (objectRef) {
        EXPECT_FALSE(object.activeSelf());
        // Waking the object and running two more frames gives a routine that wrongly survived the
        // chance to write "never".
        object.SetActive(true);
        Step(2);
    }
    int switchedOff = 0;
    for (const std::string& entry : log) {
        EXPECT_EQ(entry.find("never"), std::string::npos) << entry;
        // The comparison adds 1 for an entry that begins with the text. A total of 1 shows that
        // the segment ran to its end, and ran once.
        switchedOff += entry.find("switched off") == 0;
    }
    EXPECT_EQ(switchedOff, 1);
}

INSTANTIATE_TEST_SUITE_P(Bodies, RoutineSwitchesOffItsObjectTest,
                         ::testing::Values(SelfSwitchCase{"InItsFirstSegment", SwitchOffAtOnce},
                                           SelfSwitchCase{"AfterAWait", SwitchOffAfterAWait},
                                           SelfSwitchCase{"AndFinishes", SwitchOffAndFinish},
                                           SelfSwitchCase{"InsideANestedRoutine", NestedSwitchOff},
                                           SelfSwitchCase{"InsideANestedRoutineThatFinishes", NestedSwitchOffAndFinish},
                                           SelfSwitchCase{"AndDestroysIt", SwitchOffAndDestroy}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StartRoutineOnAnInactiveObjectLogsAndRunsNothing) {
    GameObject& object = engine.CreateObject("Sleeper");
    Host& host = object.AddComponent<Host>(&log);
    object.SetActive(false);
    // The coroutine object is created before StartRoutine can refuse it. The empty log at the end
    // shows that creating it runs none of its body.
    const RoutineHandle handle = host.StartRoutine(TwoFrames(host));
    ExpectError("inactive");
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    // A refused routine is not kept for later: activating the object must not start it.
    object.SetActive(true);
    Step(3);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace engine::test
