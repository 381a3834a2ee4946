/*
 * Moves the player into a guide destination's trigger and checks that the destination switches
 * itself off and redirects the guide line according to the active stage. The fixture adds the
 * destination to the gameplay world, ShowOnly picks the active stages, WalkIn enters the trigger,
 * and LevelLines extracts what the stage handling logged. A table covers the stages one by one and
 * in pairs. The single cases cover other objects entering, a second visit, calling the operations
 * directly and a scene with too few stage roots.
 */
#include "game/tasks/particle_off.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "tests/game/tasks/tasks_fixture.h"

namespace Corvane::testing {
namespace {

constexpr glm::vec3 kDestination = {0, 1, 30};

// A guide destination far ahead of the player, who walks in by being moved
// there; the task list hands nothing out, so the stages are the test's own.
class ParticleOffTest : public TasksFixture {
protected:
    // Only stores the hook; it acts on the world that LoadGameplay builds, so a test has to load
    // before it uses destination_.
    ParticleOffTest() {
        adjustWorld_ = [this](TaskWorld& w) {
            w.manager->AssignTheTaskOnStart = false;
            engine::GameObject& player = scene_.hero->gameObject();
            // Adds a controller just when the hero has none, so the player does not end up with
            // two.
            if (!player.GetComponent<engine::CharacterController>()) player.AddComponent<engine::CharacterController>();
            engine::GameObject& destination = engine_.activeScene().CreateObject("Destination");
            destination.transform().localPosition = kDestination;
            auto& trigger = destination.AddComponent<engine::BoxCollider>();
            trigger.isTrigger = true;
            // Two units a side around z = 30 covers z 29 to 31, well away from a player standing
            // at z = 0.
            trigger.size = glm::vec3(2);
            destination_ = &destination.AddComponent<ParticleOff>();
        };
    }

    // Switches every root off before turning the listed ones on; the other way round would undo
    // the choice. The stage numbers index stageRoots unchecked, so they must lie below the number
    // of roots in the scene.
    void ShowOnly(const std::vector<int>& stages) {
        for (std::size_t i = 0; i < world_.stageRoots.size(); ++i) world_.stageRoots[i]->SetActive(false);
        for (int stage : stages) world_.stageRoots[static_cast<std::size_t>(stage)]->SetActive(true);
    }
    // Setting the position does not itself report the entry; the frames that follow let the
    // trigger notice the player.
    void WalkIn() {
        hero().transform().SetPosition(kDestination);
        Frames(2);
    }
    // Keeps the lines that begin with "level ", since rfind from position 0 can match nowhere
    // else. An error such as "GameManager: stage 5 has no root" is left out.
    std::vector<std::string> LevelLines() const {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : log_.Lines())
            if (line.text.rfind("level ", 0) == 0) lines.push_back(line.text);
        return lines;
    }

    engine::Ref<ParticleOff> destination_;
};

// What should become of the guide's target: the same as before walking in, the second point of
// stage 3, or none at all.
enum class Guide { Unchanged, Bin, Cleared };

struct StageCase {
    const char* name;
    // Must not be empty when hasTarget is set, because the first entry supplies the starting
    // target.
    std::vector<int> activeStages;
    bool hasTarget;
    Guide guide;
    // The complete list of level lines, so an empty list demands that none was logged.
    std::vector<std::string> logged;
};

// Lets GoogleTest print the case's name in failure messages instead of the struct's raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class ParticleOffStageTest : public ParticleOffTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(ParticleOffStageTest, ThePlayerWalkingInSwitchesItOffAndSteersTheGuideByStage) {
    const StageCase& c = GetParam();
    LoadGameplay();
    ShowOnly(c.activeStages);
    // Null for the cases without a target, so Unchanged then means that walking in did not set
    // one.
    engine::Transform* before = c.hasTarget ? StagePoint(c.activeStages.front(), 1) : nullptr;
    world_.guide->target = before;
    Frames(1);

    WalkIn();
    EXPECT_FALSE(destination_->gameObject().activeSelf());
    switch (c.guide) {
    case Guide::Unchanged: EXPECT_EQ(world_.guide->target.Get(), before); break;
    case Guide::Bin: EXPECT_EQ(world_.guide->target.Get(), StagePoint(3, 2)); break;
    case Guide::Cleared:
        EXPECT_EQ(world_.guide->target.Get(), nullptr);
        EXPECT_TRUE(world_.guide->worldLine->positions().empty()) << "the line is gone by the next frame";
        break;
    }
    EXPECT_EQ(LevelLines(), c.logged);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Stages 4 to 8 log their number plus one, so stage 4 gives "level 5", and they clear the target
// if there is one; stage 8 without a target still logs. Stage 3 re-aims at the bin but does not
// end the search, so with {3, 5} stage 5 still clears the target. Among stages 4 to 8 the first
// active one ends it: {4, 7} logs "level 5" and no "level 8".
INSTANTIATE_TEST_SUITE_P(
    Stages, ParticleOffStageTest,
    ::testing::Values(StageCase{"StageZero", {0}, true, Guide::Unchanged, {}},
                      StageCase{"StageThreeToTheBin", {3}, true, Guide::Bin, {}},
                      StageCase{"StageThreeWithoutTarget", {3}, false, Guide::Unchanged, {}},
                      StageCase{"StageFour", {4}, true, Guide::Cleared, {"level 5"}},
                      StageCase{"StageFive", {5}, true, Guide::Cleared, {"level 6"}},
                      StageCase{"StageSix", {6}, true, Guide::Cleared, {"level 7"}},
                      StageCase{"StageSeven", {7}, true, Guide::Cleared, {"level 8"}},
                      StageCase{"StageEight", {8}, true, Guide::Cleared, {"level 9"}},
                      StageCase{"StageEightWithoutTarget", {8}, false, Guide::Unchanged, {"level 9"}},
                      StageCase{"StageNine", {9}, true, Guide::Unchanged, {}},
                      StageCase{"BinThenStageFive", {3, 5}, true, Guide::Cleared, {"level 6"}},
                      StageCase{"OnlyTheFirstActiveStage", {4, 7}, true, Guide::Cleared, {"level 5"}}),
    kCaseName);

TEST_F(ParticleOffTest, SomethingElseWalkingInIsIgnored) {
    LoadGameplay();
    ShowOnly({4});
    world_.guide->target = StagePoint(4, 1);
    engine::GameObject& box = engine_.CreateObject("Box");
    box.AddComponent<engine::BoxCollider>();
    box.AddComponent<engine::Rigidbody>().isKinematic = true;
    Frames(1);

    // The same move and the same number of frames as WalkIn, so who enters is what makes the
    // difference.
    box.transform().SetPosition(kDestination);
    Frames(2);
    EXPECT_TRUE(destination_->gameObject().activeSelf());
    EXPECT_EQ(world_.guide->target.Get(), StagePoint(4, 1));
    EXPECT_EQ(LevelLines(), std::vector<std::string>{});
}

TEST_F(ParticleOffTest, ItWorksOnce) {
    LoadGameplay();
    ShowOnly({5});
    world_.guide->target = StagePoint(5, 1);
    Frames(1);
    WalkIn();
    ASSERT_EQ(LevelLines(), std::vector<std::string>{"level 6"});

    // Sets a target again, because after the first visit it is null and a second clearing would
    // not show.
    world_.guide->target = StagePoint(5, 1);
    // Leaves the trigger first, so that the next WalkIn is a new entry and not a continued stay.
    hero().transform().SetPosition({0, 1, 0});
    Frames(2);
    WalkIn();
    EXPECT_EQ(world_.guide->target.Get(), StagePoint(5, 1));
    EXPECT_EQ(LevelLines(), std::vector<std::string>{"level 6"});
}

TEST_F(ParticleOffTest, LevelFourRunsOnlyFromASceneEvent) {
    LoadGameplay();
    ShowOnly({3});
    world_.guide->target = StagePoint(3, 1);
    WalkIn();
    ASSERT_EQ(world_.guide->target.Get(), StagePoint(3, 2)) << "walking in guides to the bin";

    // Walking in has already switched the object off, yet the message sent by name still has to
    // reach it.
    destination_->gameObject().SendMessage("LevelFour");
    EXPECT_EQ(world_.guide->target.Get(), nullptr);
    EXPECT_EQ(LevelLines(), std::vector<std::string>{"level 4"});
}

TEST_F(ParticleOffTest, StageOperationsTestTheirStageWhileTheGuideOperationsDoNot) {
    LoadGameplay();
    ShowOnly({0});
    world_.guide->target = StagePoint(0, 1);
    // Stage 7 is off, so this leaves no level line and keeps the target, which the next call
    // depends on.
    destination_->LevelSeven();
    destination_->targetbacktobin();
    EXPECT_EQ(world_.guide->target.Get(), StagePoint(3, 2)) << "the bin re-aim asks only for a target";
    destination_->targetbacktogarabe();
    EXPECT_EQ(world_.guide->target.Get(), nullptr);
    EXPECT_EQ(LevelLines(), std::vector<std::string>{});
}

TEST_F(ParticleOffTest, MissingStageRootsAreLoggedAndSkipped) {
    // Has to be set before loading; five roots means that stages 0 to 4 exist.
    stageCount_ = 5;
    LoadGameplay();
    ShowOnly({0});
    world_.guide->target = StagePoint(0, 1);
    // Drops what loading logged, so the errors below come from walking in alone.
    log_.Clear();

    WalkIn();
    EXPECT_FALSE(destination_->gameObject().activeSelf());
    EXPECT_EQ(world_.guide->target.Get(), StagePoint(0, 1));
    // Stages 5 to 8 are looked up once each, and a missing root does not stop the lookups after
    // it. Stage 9 is not looked up, so it adds no error.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"GameManager: stage 5 has no root (5 stage roots in the scene)",
                                                  "GameManager: stage 6 has no root (5 stage roots in the scene)",
                                                  "GameManager: stage 7 has no root (5 stage roots in the scene)",
                                                  "GameManager: stage 8 has no root (5 stage roots in the scene)"}));
}

} // namespace
} // namespace Corvane::testing
