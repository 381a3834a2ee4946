// What a played clip leaves: the pose of its objects, and their colliders with them.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/transform.h"

namespace engine {
namespace {

constexpr float kDt = 0.02f;
constexpr float kLeafWidth = 1;

// A door whose one-second clip turns it from 0 to -90 degrees about y, with a ray across the
// doorway telling whether its collider followed.
class AnimationPoseTest : public ::testing::Test {
protected:
    AnimationPoseTest() {
        // A leaf hinged at its origin, reaching 1 m along +z across a doorway at x = 0.
        door.transform().localPosition = {0, 1, 0};
        auto& box = door.AddComponent<BoxCollider>();
        box.size = glm::vec3(0.1f, 2, kLeafWidth);
        // Shifted half a width along z so that the box's edge, not its middle, lies on the hinge;
        // turning the object then sweeps the whole leaf aside.
        box.center = glm::vec3(0, 0, kLeafWidth / 2);
        // The empty path aims the curve at the object that carries the Animation, here the door
        // itself.
        swing.AddClip(MakeAnimationClip("Open", 1, WrapMode::Once,
                                        {{"", AnimatedProperty::EulerY, AnimationCurve::EaseInOut(0, 0, 1, -90)}}));
    }
    void StepFor(float seconds) {
        // Adding 0.5 rounds to the nearest count, so a quotient just under a whole number does not
        // lose a step: 0.5 s is 25 steps.
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) engine.Step(kDt);
    }
    float Angle() const {
        const float y = door.transform().localEulerAngles().y;
        // Brings a reading above 180 back to a signed angle, so 270 becomes -90.
        return y > 180 ? y - 360 : y;
    }
    // Walking along x through the middle of the doorway.
    static bool DoorwayBlocked() {
        RaycastHit hit;
        // Runs from x = 2 to x = -2 at z = 0.5. The shut leaf crosses that line at x = 0; opened,
        // it lies along z = 0 and the ray passes it by.
        return Physics::Raycast({{2, 1, kLeafWidth / 2}, {-1, 0, 0}}, hit, 4);
    }

    CapturingLogSink log;
    // Declaration order matters here: door refers to an object made by the engine and swing to a
    // component of door, so each must follow what it is built from.
    Engine engine;
    GameObject& door = engine.CreateObject("Door");
    Animation& swing = door.AddComponent<Animation>();
};

TEST_F(AnimationPoseTest, AnOpenedDoorStandsAtItsAngleAndItsDoorwayIsClear) {
    engine.Step(kDt);
    ASSERT_TRUE(DoorwayBlocked()) << "shut";

    ASSERT_TRUE(swing.Play("Open"));
    StepFor(0.5f);
    EXPECT_NEAR(Angle(), -45, 1) << "half way through an ease in and out";
    // Brings the total to 1.2 s, past the clip's one second, so a clip that plays once has ended
    // and must leave its last pose behind.
    StepFor(0.7f);
    EXPECT_FALSE(swing.isPlaying());
    EXPECT_NEAR(Angle(), -90, 1e-3f);
    EXPECT_EQ(glm::vec3(door.transform().localPosition), glm::vec3(0, 1, 0)) << "it turns about its hinge";
    EXPECT_FALSE(DoorwayBlocked()) << "the collider turned with the leaf";
    RaycastHit hit;
    // The leaf now reaches from x = 0 to x = -1, so a ray along z at x = -0.5 meets it.
    EXPECT_TRUE(Physics::Raycast({{-kLeafWidth / 2, 1, 2}, {0, 0, -1}}, hit, 4)) << "it now stands along x";
}

TEST_F(AnimationPoseTest, PlayedBackwardsItShutsAgainAndBlocks) {
    swing.Play("Open");
    StepFor(1.2f);
    ASSERT_FALSE(DoorwayBlocked());

    AnimationState& state = *swing.State("Open");
    // With a negative speed, playing the finished clip again runs it from its end towards its
    // start.
    state.speed = -1;
    swing.Play("Open");
    // The clip stands at 0.7 s by now, where the ease is 0.784 of the way, or about -71 degrees.
    StepFor(0.3f);
    EXPECT_LT(Angle(), -45) << "still mostly open";
    StepFor(1);
    EXPECT_FALSE(swing.isPlaying());
    EXPECT_NEAR(Angle(), 0, 1e-3f);
    EXPECT_TRUE(DoorwayBlocked());
}

TEST_F(AnimationPoseTest, AClipThatKeepsPlayingHoldsOrTurnsItsPose) {
    // Both clips raise the door from 1 to 3 over a second and differ only in what happens after
    // that.
    swing.AddClip(MakeAnimationClip("Hold", 1, WrapMode::ClampForever,
                                    {{"", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 1, 1, 3)}}));
    swing.AddClip(MakeAnimationClip("Rock", 1, WrapMode::PingPong,
                                    {{"", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 1, 1, 3)}}));
    swing.Play("Hold");
    // Twice the clip's length: the last value is held and the clip still counts as playing, unlike
    // one that plays once.
    StepFor(2);
    EXPECT_TRUE(swing.isPlaying());
    EXPECT_NEAR(door.transform().localPosition.y, 3, 1e-4f);

    swing.Play("Rock");
    // Half a second into the return leg the curve is read at 0.5, giving 1 + 2 * 0.5 = 2; at 2 s
    // it is back at its start, 1.
    StepFor(1.5f);
    EXPECT_TRUE(swing.isPlaying());
    EXPECT_NEAR(door.transform().localPosition.y, 2, 1e-3f) << "on its way back";
    StepFor(0.5f);
    EXPECT_NEAR(door.transform().localPosition.y, 1, 1e-3f);
}

TEST_F(AnimationPoseTest, AClipWhoseTargetIsMissingIsLoggedOnce) {
    swing.AddClip(MakeAnimationClip("Lid", 1, WrapMode::Once,
                                    {{"Lid", AnimatedProperty::EulerX, AnimationCurve::Linear(0, 0, 1, 90)}}));
    swing.Play("Lid");
    StepFor(0.5f);
    // Comparing the whole list shows that 25 steps with the target missing log a single error, and
    // no other.
    EXPECT_EQ(log.TextsAtLevel(LogLevel::Error),
              std::vector<std::string>{"Animation: the clip Lid on 'Door' moves nothing at 'Lid'"});
}

} // namespace
} // namespace engine
