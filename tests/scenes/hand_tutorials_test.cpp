// The nine hand tutorials of the real "GamePlay" scene, each met where the
// scene binds it (a task handed out, a stage switched on, a stage's guide
// target reached): on a new store its pointer appears, and on every later
// meeting it stays away.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/time.h"
#include "game/hud/game_canvas.h"
#include "game/player/hero_player_script.h"
#include "game/tasks/task_manager.h"
#include "scenes/gameplay_stages.h"
#include "scenes/scene_list.h"

namespace {

using Corvane::GameCanvas;
using Pointer = engine::Ref<engine::GameObject> GameCanvas::*;

constexpr float kDt = 0.02f;

struct Tutorial {
    const char* key;
    Pointer pointer;
    int task; // handed out with every task before it done
    bool reachStage = false; // and the player walks into the stage's guide target
    const char* seenBefore = nullptr; // a tutorial's key already stored
};
void PrintTo(const Tutorial& row, std::ostream* out) { *out << row.key; }


const Tutorial kTutorials[] = {
    {"HandTutorialcleanMachine", &GameCanvas::handPosterImageForCleanMachine, 1},
    {"HandTutorial", &GameCanvas::HandposterImageForInverntory, 2},
    {"HandTutorialBuild", &GameCanvas::handPosterImageForBuild, 3},
    {"HandTutorialPoolMachine", &GameCanvas::HandTutorialPoolMachine1, 3, true},
    {"HandTutorialDispatch", &GameCanvas::handPosterImageForDispatch, 4},
    {"HandTutorialcleanMachine1", &GameCanvas::handPosterImageForCleanMachine, 5},
    // Met with the stage's switch-on, in the frame the task's own cleaning
    // tutorial takes its place unless that one was seen before.
    {"HandTutorialcleanMachinetol", &GameCanvas::handPosterImageForCleanMachinetol, 5, false,
     "HandTutorialcleanMachine1"},
    {"HandTutorialPoolMachine11", &GameCanvas::HandTutorialPoolMachine1, 5, true},
    {"HandTutorialBuild2", &GameCanvas::handPosterImageForBuild2, 6},
};

class HandTutorialTest : public ::testing::TestWithParam<Tutorial> {
protected:
    HandTutorialTest() { RegisterScenes(engine_.scenes()); }

    // A gameplay scene on the same store, run until the tutorial's place is met.
    void Meet() {
        const Tutorial& row = GetParam();
        for (int id = 1; id < row.task; ++id) engine_.store().SetInt("Task" + std::to_string(id), 1);
        engine_.LoadSceneNow("GamePlay");
        if (row.seenBefore) engine_.store().SetInt(row.seenBefore, 2);
        RunFor(1.2); // the task is handed out 1 s after the start
        if (row.reachStage) {
            Corvane::HeroPlayerScript::Instance->transform().SetPosition(
                kStageLayouts[static_cast<std::size_t>(row.task - 1)].points[1]);
            RunFor(0.2);
        }
    }
    void RunFor(double seconds) {
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) engine_.Step(kDt);
    }
    bool Shown() { return (GameCanvas::Instance.Get()->*GetParam().pointer)->activeSelf(); }

    engine::CapturingLogSink log_;
    engine::Engine engine_;
};

TEST_P(HandTutorialTest, AppearsOnceOnANewStoreAndNeverAgain) {
    const Tutorial& row = GetParam();
    ASSERT_FALSE(engine_.store().HasKey(row.key));
    Meet();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(engine_.store().GetInt(row.key), 2);

    for (int visit = 2; visit <= 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        Meet();
        EXPECT_FALSE(Shown());
        EXPECT_EQ(engine_.store().GetInt(row.key), 2);
    }
}

// Each tutorial due takes the pointers of the ones before off the screen: the
// inventory pointer of the second task is gone when the third task's build
// pointer comes, and the fifth task's cleaning pointers when the player
// reaches the stage's pool machine.
TEST(HandTutorialOrderTest, OnlyTheTutorialDueShowsItsPointers) {
    engine::CapturingLogSink log;
    engine::Engine engine;
    RegisterScenes(engine.scenes());
    engine.store().SetInt("Task1", 1);
    engine.LoadSceneNow("GamePlay");
    auto runFor = [&engine](double seconds) {
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) engine.Step(kDt);
    };
    const char* const pointers[] = {"HandposterImageForInverntory",   "handPosterImageForDispatch",
                                    "handPosterImageForBuild",        "handPosterImageForBuild2",
                                    "handPosterImageForCleanMachine", "handPosterImageForCleanMachinetol",
                                    "HandTutorialPoolMachine1",       "CleanMachineHand"};
    auto shown = [&engine, &pointers] {
        std::vector<std::string> names;
        for (const char* name : pointers)
            if (engine.FindActive(name)) names.emplace_back(name);
        return names;
    };

    runFor(1.2);
    EXPECT_EQ(shown(), std::vector<std::string>{"HandposterImageForInverntory"});

    // The decoration placed, the third task is handed out in the same visit.
    Corvane::TaskManager::Instance->CheckTask("Decoration");
    for (int n = 0; n < 500 && !engine.FindActive("handPosterImageForBuild"); ++n) engine.Step(kDt);
    EXPECT_EQ(shown(), std::vector<std::string>{"handPosterImageForBuild"});
    // The pool machine's arrival shows its pointer with the build one.
    Corvane::HeroPlayerScript::Instance->transform().SetPosition(kStageLayouts[2].points[1]);
    runFor(0.2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"handPosterImageForBuild", "HandTutorialPoolMachine1"}));

    // A later visit, at the fifth task.
    for (const char* task : {"Task2", "Task3", "Task4"}) engine.store().SetInt(task, 1);
    engine.LoadSceneNow("GamePlay");
    engine.Step(kDt);
    runFor(1.2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"handPosterImageForCleanMachine", "CleanMachineHand"}));
    Corvane::HeroPlayerScript::Instance->transform().SetPosition(kStageLayouts[4].points[1]);
    runFor(0.2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"HandTutorialPoolMachine1", "CleanMachineHand"}));
    for (const char* key : {"HandTutorial", "HandTutorialBuild", "HandTutorialPoolMachine", "HandTutorialcleanMachine1",
                            "HandTutorialcleanMachinetol", "HandTutorialPoolMachine11"})
        EXPECT_EQ(engine.store().GetInt(key), 2) << key;
}

INSTANTIATE_TEST_SUITE_P(AllNine, HandTutorialTest, ::testing::ValuesIn(kTutorials),
                         [](const ::testing::TestParamInfo<Tutorial>& info) { return std::string(info.param.key); });

} // namespace
