/*
 * Builds a small "GamePlay" scene around a GameManager registry and checks which stage roots end
 * up active, whether the civilians' root is shown and what is logged. The fixture's fields are
 * inputs read while the scene is built, so a test sets them before Launch, which loads the scene
 * and runs one step. After that, tests reach the registry through its static Instance, store a
 * "Task" number and call loadLevel, or query stages directly. Failures show up as error-level
 * lines in the captured log, so most tests check both the resulting state and the number of
 * errors.
 */
#include "game/player/game_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/scene.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Scene;

constexpr float kDt = 0.02f;

// A gameplay scene: the registry, `stageCount` stage roots with three guide
// points each, and the civilians' root switched off.
class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() {
        // Build reads the fields through `this` when the scene is loaded, so values a test assigns
        // after construction still count.
        engine.scenes().Add("GamePlay", [this](Scene& s) { Build(s); });
    }

    void Build(Scene& s) {
        GameObject& holder = s.CreateObject("GameManager");
        auto& registry = holder.AddComponent<GameManager>();
        GameObject& player = s.CreateObject("Player");
        registry.Player = player.transform();
        GameObject& group = s.CreateObject("Stages");
        for (int i = 0; i < stageCount; ++i) {
            GameObject& root = s.CreateObject("Level" + std::to_string(i), &group.transform());
            auto& marker = root.AddComponent<Levels>();
            for (int c = 0; c < 3; ++c) s.CreateObject("Point" + std::to_string(c), &root.transform());
            // An empty activeStage leaves each root off; with 6, only the root for i == 6 is on.
            root.SetActive(activeStage && *activeStage == i);
            // Pushing in loop order makes Levels[i] the root named "Level" + i, which the
            // index-based checks rely on.
            registry.Levels.push_back(marker);
        }
        // The roots keep their own active flag, so stage 6 can be switched on and still be hidden
        // by its parent.
        if (stagesParentInactive) group.SetActive(false);
        if (withNpcs) {
            GameObject& npcs = s.CreateObject("Npcs");
            // Starting switched off means a later activeSelf() of true shows that the registry
            // turned the civilians on.
            npcs.SetActive(false);
            registry.Npcs = npcs;
        }
    }

    void Launch() {
        engine.LoadSceneNow("GamePlay");
        // The step lets the scene-start logic run, so its results can be checked as soon as Launch
        // returns.
        engine.Step(kDt);
    }
    GameManager& Registry() { return *GameManager::Instance; }
    // The index must name a root that still exists: at() throws past the end, and a removed root
    // leaves nothing to dereference.
    GameObject& Stage(std::size_t i) { return Registry().Levels.at(i)->gameObject(); }
    // Returns indices in ascending order and passes over removed roots, so comparing with a
    // one-element vector proves that exactly that stage is on.
    std::vector<std::size_t> ActiveStages() {
        std::vector<std::size_t> active;
        for (std::size_t i = 0; i < Registry().Levels.size(); ++i)
            if (Registry().Levels[i] && Stage(i).activeSelf()) active.push_back(i);
        return active;
    }
    // Needs withNpcs, since the reference is followed without a check.
    bool NpcsShown() { return Registry().Npcs->activeSelf(); }

    // Declared before the engine, so it is built first and destroyed last, and outlives anything
    // the engine logs.
    engine::CapturingLogSink log;
    engine::Engine engine;
    // Ten roots give indices 0 to 9, which makes 10 the first stage number past the end.
    int stageCount = 10;
    std::optional<int> activeStage;
    bool stagesParentInactive = false;
    bool withNpcs = true;
};

// --- civilians at scene start --------------------------------------------------

struct StartCase {
    const char* name;
    std::optional<int> activeStage;
    bool stagesParentInactive;
    // Also says whether the "Npc's" log line is expected, as the two go together.
    bool civiliansShown;
};

class GameManagerStartTest : public GameManagerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GameManagerStartTest, CiviliansComeOnOnlyWithStageSixActive) {
    activeStage = GetParam().activeStage;
    stagesParentInactive = GetParam().stagesParentInactive;
    Launch();
    EXPECT_EQ(NpcsShown(), GetParam().civiliansShown);
    EXPECT_EQ(log.Contains("Npc's"), GetParam().civiliansShown);
    // An inactive stage 6 is an ordinary state and must not be logged as an error.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 0);
}

// Five and seven are the neighbours of the one stage that counts, so an off-by-one index would
// fail here.
INSTANTIATE_TEST_SUITE_P(Stages, GameManagerStartTest,
                         ::testing::Values(StartCase{"StageSix", 6, false, true},
                                           StartCase{"StageFive", 5, false, false},
                                           StartCase{"StageSeven", 7, false, false},
                                           StartCase{"NoStage", std::nullopt, false, false},
                                           // active itself but not in the scene
                                           StartCase{"StageSixUnderInactiveParent", 6, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, NpcLogLineIsInformation) {
    activeStage = 6;
    Launch();
    // Without this the loop below would pass even if no line matched.
    ASSERT_EQ(log.Count("Npc's"), 1);
    for (const auto& line : log.Lines()) {
        if (line.text == "Npc's") {
            EXPECT_EQ(line.level, LogLevel::Info);
        }
    }
}

TEST_F(GameManagerTest, TooFewStageRootsAreLoggedAndTheCiviliansStayOff) {
    // Four roots end at index 3, so the start check finds no stage 6 to ask about.
    stageCount = 4;
    Launch();
    EXPECT_FALSE(NpcsShown());
    EXPECT_FALSE(log.Contains("Npc's"));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("stage 6"));
}

TEST_F(GameManagerTest, MissingCiviliansRootIsLogged) {
    // Stage 6 has to be active, or the civilians' root would not be needed and its absence would
    // go unnoticed.
    activeStage = 6;
    withNpcs = false;
    Launch();
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("civilians"));
}

TEST_F(GameManagerTest, InstancesNameTheRegistryAndTheLatestStageRootCreated) {
    activeStage = 6;
    Launch();
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_EQ(GameManager::Instance->gameObject().name, "GameManager");
    // Inactive roots are not created until they are first switched on.
    EXPECT_EQ(Levels::Instance.Get(), Registry().Levels[6].Get());
    // Stage 2 has been off since the scene was built, so loadLevel switches it on for the first
    // time and its marker replaces stage 6 as the instance.
    engine.store().SetInt("Task", 2);
    Registry().loadLevel();
    EXPECT_EQ(Levels::Instance.Get(), Registry().Levels[2].Get());
}

// --- loadLevel ----------------------------------------------------------------------

struct LoadLevelCase {
    const char* name;
    // When empty, no "Task" is written, and loadLevel is expected to fall back to stage 0.
    std::optional<int> storedTask;
    std::optional<std::size_t> expectedStage; // none: nothing active, an error logged
};

class LoadLevelTest : public GameManagerTest, public ::testing::WithParamInterface<LoadLevelCase> {};

TEST_P(LoadLevelTest, SwitchesOnExactlyTheStoredStage) {
    // Stage 3 is no case's expected result, so each case also proves that the stage active before
    // is switched off.
    activeStage = 3;
    Launch();
    if (GetParam().storedTask) engine.store().SetInt("Task", *GetParam().storedTask);
    // Leaves only what loadLevel itself logs for the counts below.
    log.Clear();

    Registry().loadLevel();

    if (GetParam().expectedStage) {
        // Braces make a vector holding this one index; parentheses would make one of that length.
        EXPECT_EQ(ActiveStages(), std::vector<std::size_t>{*GetParam().expectedStage});
        EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 0);
    } else {
        EXPECT_TRUE(ActiveStages().empty());
        EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(StoredTask, LoadLevelTest,
                         ::testing::Values(LoadLevelCase{"NothingStored", std::nullopt, 0},
                                           LoadLevelCase{"Zero", 0, 0}, LoadLevelCase{"Four", 4, 4},
                                           LoadLevelCase{"Last", 9, 9},
                                           LoadLevelCase{"PastTheEnd", 10, std::nullopt},
                                           LoadLevelCase{"Negative", -1, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, LoadLevelSkipsARemovedRoot) {
    activeStage = 2;
    Launch();
    engine::Destroy(Stage(1));
    // Destruction takes effect at the end of the frame, so the entry reads as empty only after a
    // step.
    engine.Step(kDt);
    EXPECT_FALSE(Registry().Levels[1]);
    engine.store().SetInt("Task", 5);
    log.Clear();

    Registry().loadLevel();
    EXPECT_EQ(ActiveStages(), std::vector<std::size_t>{5});
    // The empty entry is reported although stage 5 was the one asked for, and stage 5 still comes
    // on.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("stage 1"));

    engine.store().SetInt("Task", 1);
    log.Clear();
    Registry().loadLevel();
    EXPECT_TRUE(ActiveStages().empty());
    // Asking for the removed stage itself raises the count from one to two.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 2);
}

// --- stage gates and guide points ------------------------------------------------------

TEST_F(GameManagerTest, IsStageActiveFollowsTheRootsAndLogsMissingOnes) {
    activeStage = 3;
    Launch();
    EXPECT_TRUE(Registry().IsStageActive(3));
    EXPECT_FALSE(Registry().IsStageActive(4));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 0);

    EXPECT_FALSE(Registry().IsStageActive(10));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 1);

    engine::Destroy(Stage(3));
    EXPECT_TRUE(Registry().IsStageActive(3)) << "a removed root stays readable until the frame ends";
    engine.Step(kDt);
    EXPECT_FALSE(Registry().IsStageActive(3));
    // The log is not cleared in between: one error is from index 10 and one from the removed root,
    // so the call made while the root was still readable added none.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 2);
}

TEST_F(GameManagerTest, StagePointGivesTheChildOrNothing) {
    Launch();
    // No stage is active in this test, so points must be found under an inactive root too.
    engine::Transform* point = Registry().StagePoint(6, 1);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->name(), "Point1");
    EXPECT_EQ(point->parent(), &Stage(6).transform());
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 0);

    // Each root has points 0 to 2, so 3 is the first missing child; the next call fails on the
    // stage instead.
    EXPECT_EQ(Registry().StagePoint(6, 3), nullptr);
    EXPECT_EQ(Registry().StagePoint(12, 0), nullptr);
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 2);
}

TEST_F(GameManagerTest, NpcOnShowsTheCivilians) {
    Launch();
    ASSERT_FALSE(NpcsShown());
    // With no stage active, this shows that NpcOn does not depend on the stage 6 condition.
    Registry().NpcOn();
    EXPECT_TRUE(NpcsShown());
}

} // namespace
