/*
 * Checks calls scheduled by name with Invoke and InvokeRepeating. A Pinger lists its methods in a
 * MessageTable; a scheduled call finds its method there and runs once enough scaled time has
 * passed, noting the number of the frame. The tests compare these numbers with the frames worked
 * out from delay, rate, time scale and step length. Calls go on while the behaviour is disabled or
 * its object inactive, can be cancelled per behaviour and name, and end when the behaviour is
 * destroyed.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/message_table.h"
#include "engine/objects.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

// Keeps the frames its operations ran in, and writes them to a log if given.
class Pinger : public Behaviour {
public:
    explicit Pinger(EventLog* eventLog = nullptr) : log_(eventLog) {}

    void Ping() { Note("Ping", pings); }
    void Pong() { Note("Pong", pongs); }
    // Frame numbers in the order of the calls. A method called twice within a frame appears twice,
    // which the fast repeating case relies on.
    std::vector<int> pings, pongs;

    const MessageTable& Messages() const override {
        // Built on the first call and then shared by all Pingers. A method left out of this table
        // cannot be invoked by name.
        static const MessageTable table = MessageTable::Of<Pinger>({{"Ping", &Pinger::Ping}, {"Pong", &Pinger::Pong}});
        return table;
    }

private:
    void Note(const char* what, std::vector<int>& frames) {
        frames.push_back(FrameNumber());
        if (log_) log_->push_back("Pinger." + std::string(what));
    }
    EventLog* log_;
};

using InvokeTest = SceneFixture;

// One schedule and the frames it must fire in. The field frames is the total and includes the
// frozen ones, and expectedFrames counts from the first frame of all. OnceAfterFourFrozenFrames
// spends four frames at scale 0 and then needs 0.5 / 0.125 = 4 more, so it fires in frame 8.
struct DueCase {
    const char* name;
    float delay;
    float repeatRate; // 0: once
    int frozenFrames; // stepped at time scale 0 first
    float timeScale;  // afterwards
    float dt;
    int frames;
    std::vector<int> expectedFrames;
};

class InvokeDueTest : public SceneFixture, public ::testing::WithParamInterface<DueCase> {};

TEST_P(InvokeDueTest, FiresOnScaledTime) {
    const DueCase& c = GetParam();
    Pinger& pinger = engine.CreateObject("Pinger").AddComponent<Pinger>();
    if (c.repeatRate > 0) pinger.InvokeRepeating("Ping", c.delay, c.repeatRate);
    else pinger.Invoke("Ping", c.delay);

    // The call is scheduled before time is frozen, so the frozen frames test that a waiting call
    // uses up none of its delay.
    Time::SetTimeScale(0.0f);
    Step(c.frozenFrames, c.dt);
    Time::SetTimeScale(c.timeScale);
    Step(c.frames - c.frozenFrames, c.dt);
    EXPECT_EQ(pinger.pings, c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, InvokeDueTest,
    ::testing::Values(DueCase{"Once", 0.5f, 0, 0, 1.0f, 0.125f, 8, {4}},
                      DueCase{"OnceWithoutDelay", 0.0f, 0, 0, 1.0f, 0.125f, 3, {1}},
                      DueCase{"OnceAtHalfSpeed", 0.5f, 0, 0, 0.5f, 0.125f, 12, {8}},
                      DueCase{"OnceAfterFourFrozenFrames", 0.5f, 0, 4, 1.0f, 0.125f, 12, {8}},
                      DueCase{"RepeatingWhileFrozen", 0.25f, 0.25f, 16, 1.0f, 0.125f, 16, {}},
                      DueCase{"Repeating", 0.25f, 0.5f, 0, 1.0f, 0.125f, 12, {2, 6, 10}},
                      DueCase{"RepeatingFasterThanFrames", 0.125f, 0.125f, 0, 1.0f, 0.25f, 3, {1, 1, 2, 2, 3, 3}},
                      // Float frames of 0.02 s sum to a hair below the float delay: still due.
                      DueCase{"OnceAtTheGameStep", 0.1f, 0, 0, 1.0f, 0.02f, 8, {5}},
                      DueCase{"RepeatingAtTheGameStep", 0.1f, 0.1f, 0, 1.0f, 0.02f, 50, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// Frames 3 and 4 run with the object inactive, 5 and 6 with only the behaviour disabled, and no
// ping is missing.
TEST_F(InvokeTest, KeepsFiringWhileTheObjectIsInactiveOrTheBehaviourDisabled) {
    GameObject& object = engine.CreateObject("Pinger");
    Pinger& pinger = object.AddComponent<Pinger>();
    pinger.InvokeRepeating("Ping", kExactDt, kExactDt);
    Step(2, kExactDt);
    object.SetActive(false);
    Step(2, kExactDt);
    object.SetActive(true);
    pinger.SetEnabled(false);
    Step(2, kExactDt);
    EXPECT_EQ(pinger.pings, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(InvokeTest, CancelInvokeAndIsInvokingArePerBehaviourAndName) {
    GameObject& object = engine.CreateObject("Pingers");
    Pinger& pinger = object.AddComponent<Pinger>();
    Pinger& neighbour = object.AddComponent<Pinger>();
    EXPECT_FALSE(pinger.IsInvoking());

    pinger.Invoke("Ping", 0.25f);
    pinger.InvokeRepeating("Pong", kExactDt, kExactDt);
    // The neighbour sits on the same object and repeats the same name, so a cancel that reached
    // beyond its own behaviour would show in its pings.
    neighbour.InvokeRepeating("Ping", kExactDt, kExactDt);
    EXPECT_TRUE(pinger.IsInvoking());
    EXPECT_TRUE(pinger.IsInvoking("Ping"));
    EXPECT_TRUE(pinger.IsInvoking("Pong"));
    EXPECT_FALSE(pinger.IsInvoking("Pang"));

    Step(2, kExactDt);
    EXPECT_EQ(pinger.pings, std::vector<int>{2});
    EXPECT_FALSE(pinger.IsInvoking("Ping")) << "a one-shot call is over once it fired";
    EXPECT_TRUE(pinger.IsInvoking("Pong"));

    pinger.CancelInvoke("Pong");
    EXPECT_FALSE(pinger.IsInvoking("Pong"));
    EXPECT_FALSE(pinger.IsInvoking());
    EXPECT_TRUE(neighbour.IsInvoking("Ping"));

    // Gives the cancel without a name one call of each kind to drop. Four more frames then leave
    // pings and pongs as they were, while the neighbour goes on to frame 6.
    pinger.InvokeRepeating("Ping", kExactDt, kExactDt);
    pinger.Invoke("Pong", 0.25f);
    pinger.CancelInvoke();
    EXPECT_FALSE(pinger.IsInvoking());
    Step(4, kExactDt);
    EXPECT_EQ(pinger.pings, std::vector<int>{2});
    EXPECT_EQ(pinger.pongs, (std::vector<int>{1, 2}));
    EXPECT_EQ(neighbour.pings, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(InvokeTest, UnknownMethodLogsAnErrorAndSchedulesNothing) {
    Pinger& pinger = engine.CreateObject("Pinger").AddComponent<Pinger>();
    // The name is looked up when the call is scheduled, not when it is due: the error is expected
    // before any frame runs.
    pinger.Invoke("Pang", 0.1f);
    ExpectError("Pang");
    pinger.InvokeRepeating("Peng", 0.1f, 0.1f);
    ExpectError("Peng");
    EXPECT_FALSE(pinger.IsInvoking());
    Step(10, kExactDt);
    EXPECT_TRUE(pinger.pings.empty());
}

// One way for a behaviour to end. The function runs between two frames and gets the engine, the
// object and the behaviour, of which each case uses one.
struct DeathCase {
    const char* name;
    std::function<void(Engine&, GameObject&, Pinger&)> kill;
};

class InvokeDeathTest : public SceneFixture, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(InvokeDeathTest, CallsDieWithTheBehaviour) {
    Pinger* pinger = nullptr;
    engine.scenes().Add("Elsewhere", [](Scene&) {});
    LoadNow("Here", [&](Scene& scene) { pinger = &scene.CreateObject("Pinger").AddComponent<Pinger>(&log); });
    pinger->InvokeRepeating("Ping", kExactDt, kExactDt);
    pinger->Invoke("Pong", 1.0f);
    Step(1, kExactDt);

    GetParam().kill(engine, pinger->gameObject(), *pinger);
    Step(8, kExactDt); // the kill frame still pings; then nothing, the Pong at 1 s included
    // The first entry is from before the kill and the second from the kill frame, since
    // destruction and the scene change both take effect after that frame's due calls.
    EXPECT_EQ(log, (EventLog{"Pinger.Ping", "Pinger.Ping"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, InvokeDeathTest,
    ::testing::Values(DeathCase{"BehaviourDestroyed", [](Engine&, GameObject&, Pinger& p) { Destroy(p); }},
                      DeathCase{"ObjectDestroyed", [](Engine&, GameObject& o, Pinger&) { Destroy(o); }},
                      DeathCase{"SceneUnloaded", [](Engine& e, GameObject&, Pinger&) { e.LoadScene("Elsewhere"); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::test
