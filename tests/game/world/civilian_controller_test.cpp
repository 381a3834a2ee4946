/*
 * Checks how a civilian walks, pauses, talks, goes home and comes out again, by running simulated
 * frames on a small built scene. The main fixture loads the gameplay in its constructor, so its
 * test bodies begin with a live scene and a civilian in its first pause. Tests drive the
 * controller directly or through the free functions for speaking and sending away, then read the
 * agent, the animator and the speech panel. Time limits sit around the 3 to 9 s pause and the 4 s
 * talk, so a wait's result tells which rule moved the civilian.
 */
#include "game/world/civilian_controller.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/objects.h"
#include "engine/time.h"
#include "game/world/civilian_talk.h"
#include "tests/game/world/civilians_fixture.h"

namespace Corvane::testing {
namespace {

// Within the stopping distance and what the surface may lie above the ground.
constexpr float kArrived = kCivilianStoppingDistance + 0.3f;

class CivilianControllerTest : public CiviliansFixture {
protected:
    // Loading here means the scene is already built when a test body starts. A test that needs
    // another layout must set the build hooks before this call, as CivilianArrivalTest does.
    CivilianControllerTest() { LoadGameplay(); }

    float Now() const { return static_cast<float>(engine::Time::time()); }
    // Asks for both a released agent and a path, so a civilian that has a target but stands still,
    // or is free but has nowhere to go, does not count.
    bool Walking(std::size_t index = 0) { return !agentOf(index).isStopped && civilian(index).hasPath; }
    // Runs until the first walk after the pause of the first enable.
    void UntilWalking(std::size_t index = 0) { ASSERT_TRUE(RunUntil([&] { return Walking(index); }, 10)); }
    // Compares pointers, not positions, so a door or an equal spot elsewhere does not pass for a
    // target point.
    bool OneOf(const engine::Transform* point, const std::vector<engine::Ref<engine::Transform>>& points) {
        return std::any_of(points.begin(), points.end(), [&](const auto& p) { return p.Get() == point; });
    }
    // How squarely the civilian looks at the player: 1 straight at it.
    float FacingPlayer() {
        // The player stands 1 unit higher than the civilian, so a level gaze cannot reach 1: from
        // the offset (-3, 1, 0) the best is 3 / sqrt(10), about 0.95. The two must not share a
        // position, as a zero vector has no direction.
        const glm::vec3 towards = glm::normalize(hero().transform().position() - civilian().transform().position());
        return glm::dot(civilian().transform().forward(), towards);
    }
    // From 3 units away: outside its trigger, within earshot of the panel.
    void TalkFromNearby() {
        // Moves the player before the talk starts, so the civilian has the new place to turn to.
        // The offset is about 3.16 units long, against a trigger radius of 2.
        hero().transform().SetPosition(civilian().transform().position() + glm::vec3(-3, 1, 0));
        SpeakWithCivilian(civilian().gameObject());
    }
    bool Logged(const std::string& text, engine::LogLevel level) {
        for (const auto& line : log_.Lines())
            if (line.level == level && line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(CivilianControllerTest, AppearsNearASpawnPointPausesThenWalksFromTargetPointToTargetPoint) {
    EXPECT_TRUE(NearOneOf(0, points().SpawnPoints, 1.5f * 1.5f + 0.1f));
    EXPECT_TRUE(agentOf().isOnNavMesh());
    EXPECT_TRUE(agentOf().isStopped) << "a first pause of 3 to 9 s";
    // False is the pass here: the full 2.9 s went by without a walk. UntilWalking carries on from
    // that moment, not from zero.
    EXPECT_FALSE(RunUntil([&] { return Walking(); }, 2.9)) << "the pause lasts at least 3 s";
    UntilWalking();
    EXPECT_LE(engine::Time::time(), 9.1);
    EXPECT_TRUE(OneOf(civilian().target.Get(), points().TargetPoints));
    EXPECT_GE(agentOf().speed, 1.1f);
    EXPECT_LE(agentOf().speed, 1.2f);
    RunFor(1);
    EXPECT_NEAR(animatorOf().GetFloat("Speed"), glm::length(agentOf().velocity()), 1e-5f);
    EXPECT_GT(animatorOf().GetFloat("Speed"), 1.0f);

    // Kept before the arrival, since the controller picks a new target for the next walk.
    const engine::Transform* first = civilian().target.Get();
    ASSERT_TRUE(RunUntil([&] { return !civilian().hasPath; }, 40)) << "arrives at its target point";
    EXPECT_LT(glm::length(civilian().transform().position() - first->position()), kArrived);
    EXPECT_NEAR(civilian().lastCheckTime, Now(), kDt);
    RunFor(0.1);
    EXPECT_TRUE(agentOf().isStopped) << "pauses again";
    EXPECT_FLOAT_EQ(animatorOf().GetFloat("Speed"), 0);
    UntilWalking();
    EXPECT_TRUE(OneOf(civilian().target.Get(), points().TargetPoints));
}

TEST_F(CivilianControllerTest, TalkingStopsAtOnceFacesThePlayerForFourSecondsThenStandsUntilSentSomewhere) {
    UntilWalking();
    RunFor(1);
    ASSERT_GT(animatorOf().GetFloat("Speed"), 1.0f);
    const float facingBefore = FacingPlayer();

    TalkFromNearby();
    EXPECT_TRUE(agentOf().isStopped);
    EXPECT_FLOAT_EQ(civilian().LastTimeSpeking, Now());
    // Which of the two triggers fires is left open; the sum only demands that one fired, once.
    EXPECT_EQ(animatorOf().TriggerCount("Talk0") + animatorOf().TriggerCount("Talk1"), 1);
    EXPECT_TRUE(animatorOf().LastTrigger() == "Talk0" || animatorOf().LastTrigger() == "Talk1");
    EXPECT_TRUE(SpeechShown());
    EXPECT_EQ(speech().Text_Speaker->text, "Civilian 1");
    EXPECT_EQ(speech().LastSpeakerObject.Get(), &civilian().gameObject());
    RunFor(2);
    const auto& lines = civilian().Conversations;
    // The search needs a whole entry of Conversations, so a line shown only in part would fail.
    EXPECT_NE(std::find(lines.begin(), lines.end(), speech().Text_SpeechText->text), lines.end());
    EXPECT_FLOAT_EQ(animatorOf().GetFloat("Speed"), 0);

    // 2 s and 1.9 s make 3.9 s since the talk began, just inside the 4 s of facing the player.
    RunFor(1.9);
    EXPECT_GT(FacingPlayer(), std::max(facingBefore, 0.9f)) << "turned towards the player";
    const glm::vec3 standing = civilian().transform().position();
    // Now 13.9 s since the talk began. A pause of at most 9 s after the 4 s of talk would be over
    // at 13 s, so standing still here cannot be a pause.
    RunFor(10);
    EXPECT_TRUE(agentOf().isStopped) << "stands after the 4 s";
    EXPECT_LT(glm::length(civilian().transform().position() - standing), 1e-4f);

    // No frame runs between this call and the checks, so the walk has to begin within the call
    // itself.
    SendCivilianSomewhere(civilian().gameObject());
    EXPECT_TRUE(Walking());
    EXPECT_TRUE(OneOf(civilian().target.Get(), points().TargetPoints));
    EXPECT_GE(agentOf().speed, 1.1f);
    EXPECT_LE(agentOf().speed, 1.2f);
    EXPECT_FALSE(civilian().isGoingHome);
    RunFor(1);
    EXPECT_GT(glm::length(civilian().transform().position() - standing), 0.5f);
}

// The clock is still below 2 s when this ends. A last talk time that merely reads as zero would
// look like a talk at the start of the run and hold the civilian until 4 s.
TEST_F(CivilianControllerTest, OneNeverTalkedToIsNotHeldInTheFirstFourSecondsOfTheRun) {
    ASSERT_LT(engine::Time::time(), 1.0);
    civilian().GoSomewhere();
    RunFor(1);
    EXPECT_TRUE(Walking());
    EXPECT_GT(animatorOf().GetFloat("Speed"), 0.5f);
}

TEST_F(CivilianControllerTest, ThePlayerWalkingAwayFromTheSpeakerSendsItSomewhere) {
    UntilWalking();
    TalkFromNearby();
    RunFor(5);
    EXPECT_TRUE(SpeechShown());
    ASSERT_TRUE(agentOf().isStopped);
    hero().transform().SetPosition(civilian().transform().position() + glm::vec3(-8, 1, 0));
    // 0.6 s is far below the shortest pause of 3 s, so only a direct send-off can pass, not a
    // pause that happens to end.
    ASSERT_TRUE(RunUntil([&] { return Walking(); }, 0.6));
    EXPECT_FALSE(SpeechShown());
}

TEST_F(CivilianControllerTest, ThePlayerLeavingItsTriggerSetsItOffAfterAPause) {
    UntilWalking();
    TalkFromNearby();
    RunFor(4.5);
    // Hide the panel first, so its walk-away check stays out of it.
    speech().Panel_Speech->SetActive(false);
    const glm::vec3 at = civilian().transform().position();
    // About 1.41 units away, inside the trigger radius of 2. The short run after it lets the entry
    // be noticed, since leaving means nothing without having entered.
    hero().transform().SetPosition(at + glm::vec3(1, 1, 0));
    RunFor(0.2);
    EXPECT_FALSE(RunUntil([&] { return Walking(); }, 5)) << "stands while the player is beside it";
    // About 4.12 units away, outside the trigger. The 9.5 s limit covers the longest pause of 9 s.
    hero().transform().SetPosition(at + glm::vec3(4, 1, 0));
    EXPECT_TRUE(RunUntil([&] { return Walking(); }, 9.5)) << "walks on 3 to 9 s after the player left";
}

TEST_F(CivilianControllerTest, WithoutASpeechPanelTheLineIsSkippedAndLogged) {
    UntilWalking();
    engine::Destroy(speech().gameObject());
    Frames(1);
    SpeakWithCivilian(civilian().gameObject());
    EXPECT_TRUE(agentOf().isStopped);
    EXPECT_TRUE(Logged("no SpeechManager", engine::LogLevel::Error));
}

// The rock carries no CivilianController, and both calls must pass over it without a panel or an
// error.
TEST_F(CivilianControllerTest, AnObjectThatIsNoCivilianIsNotAnswered) {
    engine::GameObject& rock = engine::CreateGameObject("Rock");
    SpeakWithCivilian(rock);
    SendCivilianSomewhere(rock);
    EXPECT_FALSE(SpeechShown());
    EXPECT_FALSE(Logged("Civilian", engine::LogLevel::Error));
}

TEST_F(CivilianControllerTest, AWaitingCivilianSentHomeKeepsToItsDoorAndGoesInThere) {
    UntilWalking();
    ASSERT_TRUE(RunUntil([&] { return !civilian().hasPath; }, 40));
    RunFor(0.1);
    ASSERT_TRUE(agentOf().isStopped) << "waiting";

    engine::Transform& door = *points().Doors[0];
    civilian().GoToHome(&door);
    EXPECT_TRUE(civilian().isGoingHome);
    EXPECT_EQ(civilian().target.Get(), &door);
    // The hurrying range of 1.5 to 1.75 does not overlap the walking range of 1.1 to 1.2, so the
    // speed alone shows which walk is on.
    EXPECT_GE(agentOf().speed, 1.5f);
    EXPECT_LE(agentOf().speed, 1.75f);
    EXPECT_FALSE(agentOf().isStopped);

    // The pause ends within 9 s and changes nothing: still the door, still hurrying.
    RunFor(9.5);
    // It may be indoors already: from the target at (20, 0, -8) the door is about 12.8 units off,
    // roughly 8 s at speed 1.5.
    if (civilian().gameObject().activeSelf()) {
        EXPECT_EQ(civilian().target.Get(), &door);
        EXPECT_GE(agentOf().speed, 1.5f);
    }
    ASSERT_TRUE(RunUntil([&] { return !civilian().gameObject().activeSelf(); }, 60)) << "goes in";
    EXPECT_LT(glm::length(civilian().transform().position() - door.position()), kArrived) << "at its door";
}

TEST_F(CivilianControllerTest, SentSomewhereWhileGoingHomeItGoesOnToItsDoor) {
    UntilWalking();
    engine::Transform& door = *points().Doors[1];
    civilian().GoToHome(&door);
    RunFor(1);
    // Going home wins over this call: neither the mark nor the target may change.
    civilian().GoSomewhere();
    EXPECT_TRUE(civilian().isGoingHome);
    EXPECT_EQ(civilian().target.Get(), &door);
    ASSERT_TRUE(RunUntil([&] { return !civilian().gameObject().activeSelf(); }, 60));
    EXPECT_LT(glm::length(civilian().transform().position() - door.position()), kArrived);
}

TEST_F(CivilianControllerTest, SentHomeWhileSwitchedOffItIsOnlyMarkedAndSwitchedOnMakesForItsDoor) {
    civilian().gameObject().SetActive(false);
    const glm::vec3 at = civilian().transform().position();
    engine::Transform& door = *points().Doors[0];
    civilian().GoToHome(&door);
    EXPECT_TRUE(civilian().isGoingHome);
    EXPECT_FALSE(civilian().hasPath);
    RunFor(2);
    EXPECT_EQ(civilian().transform().position(), at);

    // Switching on has to pick the door up at once, as the target is checked before a frame has
    // run.
    civilian().gameObject().SetActive(true);
    EXPECT_EQ(civilian().target.Get(), &door);
    ASSERT_TRUE(RunUntil([&] { return !civilian().gameObject().activeSelf(); }, 60));
    EXPECT_LT(glm::length(civilian().transform().position() - door.position()), kArrived);
}

TEST_F(CivilianControllerTest, OutFromHomeSwitchesItOnWhereItStandsAndItWalksAfterAPause) {
    civilian().GoToHome(points().Doors[0].Get());
    ASSERT_TRUE(RunUntil([&] { return !civilian().gameObject().activeSelf(); }, 60));
    const glm::vec3 home = civilian().transform().position();

    civilian().OutFromHome();
    EXPECT_TRUE(civilian().gameObject().activeSelf());
    EXPECT_FALSE(civilian().isGoingHome);
    EXPECT_FALSE(civilian().hasPath);
    EXPECT_LT(glm::length(civilian().transform().position() - home), 0.3f);
    EXPECT_FALSE(RunUntil([&] { return Walking(); }, 2.9));
    // 2.9 s and 6.2 s give 9.1 s in all, just over the longest pause.
    ASSERT_TRUE(RunUntil([&] { return Walking(); }, 6.2));
    EXPECT_TRUE(OneOf(civilian().target.Get(), points().TargetPoints));
    EXPECT_FALSE(civilian().isGoingHome);
}

// A point on the ground is reached; one well above it never is.
class CivilianArrivalTest : public CiviliansFixture, public ::testing::WithParamInterface<std::pair<float, bool>> {
protected:
    // The count and the hook must be set before LoadGameplay, which builds the scene from them.
    // Replacing the whole TargetPoints list leaves the civilian a single place to go.
    CivilianArrivalTest() {
        civilianCount_ = 1;
        moreBuild_ = [this] {
            engine::GameObject& only = engine::CreateGameObject("Only Target", &points().transform());
            only.transform().SetPosition({20, GetParam().first, 4});
            points().TargetPoints = {&only.transform()};
        };
        LoadGameplay();
    }
};

// With the target 3 units up, the civilian ends below it but stays well over 0.5 away in height,
// so its path is never marked done. The last check therefore measures x and z only.
TEST_P(CivilianArrivalTest, ArrivesOnlyWithinTheStoppingDistanceInThreeDimensions) {
    ASSERT_TRUE(RunUntil([&] { return civilian().hasPath; }, 10));
    const bool arrived = RunUntil([&] { return !civilian().hasPath; }, 40);
    EXPECT_EQ(arrived, GetParam().second);
    EXPECT_LT(glm::length(glm::vec2(civilian().transform().position().x, civilian().transform().position().z) -
                          glm::vec2(20, 4)),
              kArrived)
        << "got there either way";
}

INSTANTIATE_TEST_SUITE_P(TargetHeights, CivilianArrivalTest,
                         ::testing::Values(std::pair{0.0f, true}, std::pair{3.0f, false}));

} // namespace
} // namespace Corvane::testing
