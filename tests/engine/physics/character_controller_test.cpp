/*
 * Drives a character controller with explicit moves against simple colliders and checks where it
 * ends up, which collision flags Move returns and whether it counts as grounded. The tests place
 * the player's feet at a known point, and Walk then alternates one Move with one physics step,
 * pairing sideways motion with a small push down. The controller applies no gravity of its own, so
 * a test that needs ground contact must press it down first. The obstacle tests at the end repeat
 * two checks, stopping and being pushed out, over six shapes whose near surface lies at the same
 * x.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ray.h"
#include "engine/transform.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

class PhysicsCharacterControllerTest : public PhysicsFixture {
protected:
    // A player 2 high, radius 0.5, with its origin at its feet.
    CharacterController& Player(glm::vec3 feet) {
        // The object's origin is the feet, so the centre has to be raised by 1 for a shape 2 high
        // to span y = 0 to 2 above them.
        CharacterController& controller = Object("Player", feet).AddComponent<CharacterController>();
        controller.center = {0, 1, 0};
        return controller;
    }
    // Walks at `speed` along `heading` for `frames` frames, pressed down as the game does.
    void Walk(CharacterController& controller, glm::vec3 heading, float speed, int frames, float* maxX = nullptr) {
        for (int i = 0; i < frames; ++i) {
            // Normalizing makes the speed independent of the heading's length, so {1, 0, 1} walks
            // no faster than {1, 0, 0}; a zero heading has no direction and must not be passed. At
            // 0.02 s a frame the push down is 0.04, the same amount the direct Move calls use.
            controller.Move(glm::normalize(heading) * speed * kDt + glm::vec3(0, -2.0f * kDt, 0));
            Step();
            // The peak is kept, not just the final x, so a frame that dips into a wall and is
            // corrected later still shows.
            if (maxX) *maxX = std::max(*maxX, controller.transform().position().x);
        }
    }
};

TEST_F(PhysicsCharacterControllerTest, WalkingIntoAWallSlidesAlongItWithoutPassing) {
    Ground();
    Box("Wall", {3, 2, 0}, {1, 4, 40}).gameObject().tag = "Wall"; // its face at x = 2.5
    CharacterController& player = Player({0, 0, 0});
    float maxX = 0;
    Walk(player, {1, 0, 1}, 4, 100, &maxX); // two seconds at 45 degrees into it

    const glm::vec3 at = player.transform().position();
    // The capsule's side may never pass the face: 2.5 - 0.5 puts the limit for its centre at x =
    // 2. At rest it stands a further skinWidth back.
    EXPECT_LE(maxX, 2.5f - player.radius);
    EXPECT_NEAR(at.x, 2.5f - player.radius - player.skinWidth, 0.02f);
    // Along the wall it keeps the part of its speed that runs that way.
    EXPECT_NEAR(at.z, 4 * std::sqrt(0.5f) * 2, 0.05f);
    EXPECT_NEAR(at.y, player.skinWidth, 0.01f);
    EXPECT_TRUE(player.isGrounded());
    // Still touching wall and floor, one move into both must report both bits. The comparison is
    // exact, so a stray kCollidedAbove would fail it.
    const int flags = player.Move({0.1f, -0.04f, 0});
    EXPECT_EQ(flags, kCollidedSides | kCollidedBelow);
}

TEST_F(PhysicsCharacterControllerTest, AFastMoveStopsAtAThinWall) {
    Ground();
    Box("Wall", {0, 2, 3}, {10, 4, 0.1f});
    CharacterController& player = Player({0, 0, 0});
    // Settles the player on the floor before the long move.
    player.Move({0, -0.1f, 0});
    // Twenty units in one call would end far beyond a wall only 0.1 thick, so checking for overlap
    // at the destination alone would miss it. The near face is at 3 - 0.05 = 2.95, which leaves
    // the centre at 2.45 less skinWidth.
    const int flags = player.Move({0, 0, 20});
    EXPECT_EQ(flags & kCollidedSides, kCollidedSides);
    EXPECT_NEAR(player.transform().position().z, 3 - 0.05f - player.radius - player.skinWidth, 0.01f);
}

TEST_F(PhysicsCharacterControllerTest, StandsOnTheGroundAndFallsOffItsEdge) {
    Ground(2); // from x = -2 to 2
    CharacterController& player = Player({0, 1, 0});
    EXPECT_FALSE(player.isGrounded());
    // Practically a standing fall: the heading must be non-zero to be normalized, so the speed is
    // tiny instead. Thirty frames press down 30 * 0.04 = 1.2, enough to cover the drop of 1.
    Walk(player, {1, 0, 0}, 0.0001f, 30);
    EXPECT_NEAR(player.transform().position().y, player.skinWidth, 0.01f);
    EXPECT_TRUE(player.isGrounded());
    // Off the edge: the game's gravity does the falling, the controller only allows it.
    for (int i = 0; i < 50; ++i) player.Move({0.2f, -0.2f, 0});
    EXPECT_FALSE(player.isGrounded());
    // The capsule clears the edge once x passes about 2.5, after some 13 of the 50 moves. The
    // remaining 37 or so drop it 0.2 each, about 7.4, so -5 leaves slack.
    EXPECT_LT(player.transform().position().y, -5.0f);
    EXPECT_EQ(player.Move({0, 0, 0}), kCollidedNone);
}

TEST_F(PhysicsCharacterControllerTest, ClimbsAStepUpToItsStepOffsetOnly) {
    Ground();
    Box("Step", {0, 0.1f, 3}, {4, 0.2f, 2});     // 0.2 high, from z = 2
    Box("Ledge", {10, 0.25f, 3}, {4, 0.5f, 2}); // 0.5 high
    CharacterController& low = Player({0, 0, 0});
    CharacterController& high = Player({10, 0, 0});
    // Fifty frames at speed 3 ask for 50 * 0.02 * 3 = 3 units, enough to be well onto the step
    // that starts at z = 2. The default stepOffset has to lie between the two heights, 0.2 and
    // 0.5, for both halves of the test to hold.
    Walk(low, {0, 0, 1}, 3, 50);
    Walk(high, {0, 0, 1}, 3, 50);
    EXPECT_GT(low.transform().position().z, 2.8f); // the climb costs a little of the walk
    EXPECT_NEAR(low.transform().position().y, 0.2f + low.skinWidth, 0.02f);
    EXPECT_NEAR(high.transform().position().z, 2 - high.radius - high.skinWidth, 0.02f);
    EXPECT_NEAR(high.transform().position().y, high.skinWidth, 0.02f);
    // Pressing on against the ledge, it stays put rather than trembling.
    const glm::vec3 blocked = high.transform().position();
    // Checking after every single frame catches a jitter that happens to return to the starting
    // point by the last one.
    for (int i = 0; i < 10; ++i) {
        Walk(high, {0, 0, 1}, 3, 1);
        EXPECT_NEAR(glm::length(high.transform().position() - blocked), 0.0f, 1e-3f);
    }
}

TEST_F(PhysicsCharacterControllerTest, AJumpStopsUnderACeiling) {
    Ground();
    Box("Ceiling", {0, 3, 0}, {10, 1, 10}); // underside at 2.5
    CharacterController& player = Player({0, 0, 0});
    player.Move({0, -0.1f, 0});
    // The head starts at 2 and the underside is at 2.5, so only about 0.5 of the requested 2 is
    // available. The flags must be kCollidedAbove alone, as the move leaves the floor.
    const int flags = player.Move({0, 2, 0});
    EXPECT_EQ(flags, kCollidedAbove);
    EXPECT_NEAR(player.transform().position().y, 0.5f - player.skinWidth, 0.01f);
    EXPECT_FALSE(player.isGrounded());
}

TEST_F(PhysicsCharacterControllerTest, ItsOwnCollidersDoNotBlockIt) {
    // The player rig: controller, capsule and kinematic body on one object,
    // a carried box below it.
    Ground();
    CharacterController& player = Player({0, 0, 0});
    CapsuleCollider& capsule = player.gameObject().AddComponent<CapsuleCollider>();
    capsule.center = {0, 1, 0};
    player.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    // The carried box reaches to z = 0.65, 0.15 beyond the capsule's front at 0.5. If it counted
    // as an obstacle the player could not walk forward freely.
    GameObject& carried = Object("Carried", {0, 1.3f, 0.4f}, &player.transform());
    carried.AddComponent<BoxCollider>().size = glm::vec3(0.5f);
    Walk(player, {0, 0, 1}, 4, 25);
    EXPECT_NEAR(player.transform().position().z, 2.0f, 0.01f);
    // Others still see all three.
    RaycastHit hit;
    // After the walk the box's front is at z = 2.65 and the capsule's at 2.5, so a ray coming from
    // z = 10 meets the box first.
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 1.3f, 10}, {0, 0, -1}}, hit));
    EXPECT_EQ(hit.collider->name(), "Carried");
}

TEST_F(PhysicsCharacterControllerTest, ItIsPushedOutOfWhatMovedIntoIt) {
    Ground();
    CharacterController& player = Player({0, 0, 0});
    player.Move({0, -0.1f, 0});
    Box("Crate", {0.8f, 1, 0}); // overlaps the capsule by 0.2
    // The push out happens inside Move, even though this move only presses down. The crate's face
    // is at x = 0.3, so the centre must go back to 0.3 - 0.5 = -0.2.
    player.Move({0, -0.04f, 0});
    EXPECT_NEAR(player.transform().position().x, 0.3f - player.radius, 0.01f);
    EXPECT_TRUE(player.isGrounded());
}

TEST_F(PhysicsCharacterControllerTest, ADisabledControllerDoesNotMove) {
    Ground();
    CharacterController& player = Player({0, 0, 0});
    player.SetEnabled(false);
    EXPECT_EQ(player.Move({0, 0, 1}), kCollidedNone);
    EXPECT_EQ(player.transform().position(), glm::vec3(0, 0, 0));
    // Nor is it in the way.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 1, 5}, {0, 0, -1}}, hit, 10));
    player.SetEnabled(true);
    // Enabling it again puts its shape back in the world: the ray from z = 5 meets the capsule's
    // side at z = 0.5, a distance of 4.5.
    EXPECT_TRUE(Physics::Raycast(Ray{{0, 1, 5}, {0, 0, -1}}, hit, 10));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(PhysicsCharacterControllerTest, ItBlocksABodyThatRollsIntoIt) {
    Ground();
    CharacterController& player = Player({0, 0, 0});
    player.Move({0, -0.1f, 0});
    SphereCollider& ball = Sphere("Ball", {0, 0.5f, 4});
    Rigidbody& body = ball.gameObject().AddComponent<Rigidbody>();
    body.SetVelocity({0, 0, -4});
    Step(100);
    // The 100 steps last two seconds, time enough at speed 4 to roll past the player if nothing
    // stopped the ball. With both radii 0.5 the centres can come no nearer than 1; the 0.01 allows
    // for slight solver penetration.
    EXPECT_GT(ball.transform().position().z, 1.0f - 0.01f);
    EXPECT_NEAR(player.transform().position().z, 0.0f, 1e-6f);
}


// What stands in the way, its near surface at x = 2.5 across the player's
// walk along +x from the origin.
struct ObstacleCase {
    enum Kind { TurnedBox, BoxPartOfABody, LyingCapsulePartOfABody, Pillar, Ball, LyingCapsule };
    std::string name;
    Kind kind;
};
// GoogleTest prints parameters through this operator; without it a failure would show the struct's
// raw bytes.
std::ostream& operator<<(std::ostream& out, const ObstacleCase& c) { return out << c.name; }

// Inherits Player and Walk from the plain tests and adds GetParam.
class PhysicsControllerObstacleTest : public PhysicsCharacterControllerTest,
                                      public ::testing::WithParamInterface<ObstacleCase> {
protected:
    // Builds one obstacle and returns the transform that moves the whole of it. Sizes and centres
    // differ per kind, but each puts the nearest surface at x = 2.5, for example 3 - 0.5 for the
    // boxes and 3.5 - 1 for the ball.
    Transform& Build(ObstacleCase::Kind kind) {
        switch (kind) {
        case ObstacleCase::TurnedBox: {
            BoxCollider& box = Box("Obstacle", {3, 2, 0}, {1, 4, 40});
            // Half a turn leaves the occupied space as it was, so the expected numbers stay the
            // same while the transform is no longer unrotated.
            box.transform().SetEulerAngles({0, 180, 0});
            return box.transform();
        }
        case ObstacleCase::BoxPartOfABody: {
            BoxCollider& box = Box("Obstacle", {3, 2, 0}, {1, 4, 40});
            box.gameObject().AddComponent<Rigidbody>().isKinematic = true;
            // A second collider gives the body two parts. At z = 30 it is far from the walk, so
            // only the first can be met.
            Object("Far Part", {3, 2, 30}, &box.transform()).AddComponent<BoxCollider>();
            return box.transform();
        }
        case ObstacleCase::LyingCapsulePartOfABody: {
            GameObject& body = Object("Obstacle", {3, 0, 0});
            body.AddComponent<Rigidbody>().isKinematic = true;
            body.AddComponent<BoxCollider>().center = {0, 0, 30};
            CapsuleCollider& log = body.AddComponent<CapsuleCollider>();
            log.center = {0, 1, 0};
            log.direction = 2;
            log.height = 40;
            return body.transform();
        }
        case ObstacleCase::Pillar: {
            CapsuleCollider& pillar = Object("Obstacle", {3, 2, 0}).AddComponent<CapsuleCollider>();
            pillar.height = 5;
            pillar.transform().SetEulerAngles({0, 35, 0});
            return pillar.transform();
        }
        // At height 1.1 the widest point faces the straight side of the player's capsule, which
        // runs from y = 0.5 to 1.5, so contact is level.
        case ObstacleCase::Ball: return Sphere("Obstacle", {3.5f, 1.1f, 0}, 1).transform();
        case ObstacleCase::LyingCapsule: break;
        }
        CapsuleCollider& log = Object("Obstacle", {3, 1.1f, 0}).AddComponent<CapsuleCollider>();
        log.transform().SetEulerAngles({90, 0, 0}); // along z
        log.height = 40;
        return log.transform();
    }
};

// Met by its surface, the walk stops skinWidth short of it and no nearer.
TEST_P(PhysicsControllerObstacleTest, AWalkStopsSkinWidthShortOfIt) {
    Ground();
    Build(GetParam().kind);
    CharacterController& player = Player({0, 0, 0});
    float maxX = 0;
    Walk(player, {1, 0, 0}, 4, 50, &maxX);
    EXPECT_LE(maxX, 2.5f - player.radius);
    EXPECT_NEAR(player.transform().position().x, 2.5f - player.radius - player.skinWidth, 0.01f);
    // The contact normal must point straight back along x; a tilted one would make the player
    // drift along z.
    EXPECT_NEAR(player.transform().position().z, 0.0f, 1e-3f);
    EXPECT_TRUE(player.isGrounded());
    EXPECT_EQ(player.Move({0.1f, -0.04f, 0}), kCollidedSides | kCollidedBelow);
}

// Moved 0.2 into the standing player, it pushes the player back out.
TEST_P(PhysicsControllerObstacleTest, ItPushesOutAPlayerItMovedInto) {
    Ground();
    CharacterController& player = Player({0, 0, 0});
    player.Move({0, -0.1f, 0});
    // Built only after the player has settled, so that the obstacle is what arrives, not the
    // player.
    Transform& obstacle = Build(GetParam().kind);
    // From 2.5 to 0.3, where it overlaps the capsule by 0.2.
    obstacle.SetPosition(obstacle.position() + glm::vec3(-2.2f, 0, 0));
    player.Move({0, -0.04f, 0});
    EXPECT_NEAR(player.transform().position().x, 0.3f - player.radius, 0.01f);
    EXPECT_NEAR(player.transform().position().z, 0.0f, 1e-3f);
    EXPECT_TRUE(player.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PhysicsControllerObstacleTest,
    ::testing::Values(ObstacleCase{"TurnedBox", ObstacleCase::TurnedBox},
                      ObstacleCase{"BoxPartOfABody", ObstacleCase::BoxPartOfABody},
                      ObstacleCase{"LyingCapsulePartOfABody", ObstacleCase::LyingCapsulePartOfABody},
                      ObstacleCase{"Pillar", ObstacleCase::Pillar}, ObstacleCase{"Ball", ObstacleCase::Ball},
                      ObstacleCase{"LyingCapsule", ObstacleCase::LyingCapsule}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace engine::test
