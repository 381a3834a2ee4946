#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ray.h"
#include "engine/transform.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

using PhysicsRigidbodyTest = PhysicsFixture;

struct RestCase {
    std::string name;
    ColliderKind kind;
    float restingHeight; // of the object's origin, over a floor at 0
};

std::ostream& operator<<(std::ostream& out, const RestCase& c) { return out << c.name; }

class PhysicsRigidbodyRestTest : public PhysicsFixture, public ::testing::WithParamInterface<RestCase> {};

TEST_P(PhysicsRigidbodyRestTest, ADroppedBodyFallsAndComesToRestOnTheGround) {
    Ground();
    GameObject& dropped = Object("Dropped", {0, 3, 0});
    switch (GetParam().kind) {
    case ColliderKind::Box: dropped.AddComponent<BoxCollider>(); break;
    case ColliderKind::Sphere: dropped.AddComponent<SphereCollider>().radius = 0.25f; break;
    case ColliderKind::Capsule: dropped.AddComponent<CapsuleCollider>(); break; // upright, 2 high
    }
    Rigidbody& body = dropped.AddComponent<Rigidbody>();

    Step();
    // One step of gravity, written back to the transform.
    EXPECT_NEAR(body.velocity().y, -9.81f * kDt, 1e-4f);
    EXPECT_LT(dropped.transform().position().y, 3.0f);

    Step(249); // five seconds in all
    EXPECT_NEAR(dropped.transform().position().y, GetParam().restingHeight, 0.02f);
    EXPECT_NEAR(dropped.transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(dropped.transform().position().z, 0.0f, 1e-3f);
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsRigidbodyRestTest,
                         ::testing::Values(RestCase{"Box", ColliderKind::Box, 0.5f},
                                           RestCase{"Sphere", ColliderKind::Sphere, 0.25f},
                                           RestCase{"Capsule", ColliderKind::Capsule, 1.0f}),
                         [](const auto& info) { return info.param.name; });

struct PushCase {
    std::string name;
    ForceMode mode;
    glm::vec3 push;
    float mass;
    int steps;                // how many steps the push is repeated (once before each)
    glm::vec3 velocityBefore; // right after the first push, before any step
    glm::vec3 velocityAfter;
};

std::ostream& operator<<(std::ostream& out, const PushCase& c) { return out << c.name; }

class PhysicsRigidbodyPushTest : public PhysicsFixture, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PhysicsRigidbodyPushTest, ForceActsOverAStepAndImpulseAtOnce) {
    const PushCase& c = GetParam();
    Rigidbody& body = Sphere("Ball", {0, 10, 0}).gameObject().AddComponent<Rigidbody>();
    body.useGravity = false;
    body.mass = c.mass;
    body.AddForce(c.push, c.mode);
    EXPECT_NEAR(glm::length(body.velocity() - c.velocityBefore), 0.0f, 1e-5f);
    for (int i = 0; i < c.steps; ++i) {
        if (i > 0) body.AddForce(c.push, c.mode);
        Step();
    }
    EXPECT_NEAR(glm::length(body.velocity() - c.velocityAfter), 0.0f, 1e-4f) << "velocity " << body.velocity().x;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PhysicsRigidbodyPushTest,
    ::testing::Values(
        PushCase{"ImpulseChangesVelocityAtOnce", ForceMode::Impulse, {4, 0, 0}, 2, 1, {2, 0, 0}, {2, 0, 0}},
        PushCase{"ForceActsDuringTheNextStep", ForceMode::Force, {4, 0, 0}, 2, 1, {0, 0, 0}, {0.04f, 0, 0}},
        PushCase{"ForceHeldForOneSecond", ForceMode::Force, {0, 0, 3}, 1.5f, 50, {0, 0, 0}, {0, 0, 2}},
        PushCase{"ImpulsesAddUp", ForceMode::Impulse, {0, 1, 0}, 0.5f, 3, {0, 2, 0}, {0, 6, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsRigidbodyTest, AThrownBoxFliesForwardsAndUpwardsFromWhereItWasCarried) {
    // The carry-and-throw of the game: kinematic and without collider under a
    // camera, then let go with an impulse.
    Ground();
    GameObject& camera = Object("Camera", {0, 1.6f, 0});
    camera.transform().SetEulerAngles({0, 90, 0}); // looking along +x
    BoxCollider& box = Box("Box", {5, 0.5f, 5});
    Rigidbody& body = box.gameObject().AddComponent<Rigidbody>();
    Step();
    body.isKinematic = true;
    body.useGravity = false;
    box.gameObject().transform().SetParent(&camera.transform());
    box.SetEnabled(false);
    box.transform().localRotation = glm::quat(1, 0, 0, 0);
    box.transform().localPosition = {0, -0.3f, 0.4f};
    Step(10);
    EXPECT_NEAR(glm::length(box.transform().position() - glm::vec3(0.4f, 1.3f, 0)), 0.0f, 1e-4f);
    EXPECT_EQ(glm::length(body.velocity()), 0.0f);

    body.isKinematic = false;
    box.SetEnabled(true);
    body.useGravity = true;
    body.AddForce(3.0f * (box.transform().forward() + box.transform().up()), ForceMode::Impulse);
    box.transform().SetParent(nullptr);
    EXPECT_NEAR(glm::length(body.velocity() - glm::vec3(3, 3, 0)), 0.0f, 1e-4f);
    Step(10);
    EXPECT_GT(box.transform().position().x, 0.4f + 0.5f);
    EXPECT_GT(box.transform().position().y, 1.3f);
    EXPECT_NEAR(box.transform().position().z, 0.0f, 1e-3f);
}

TEST_F(PhysicsRigidbodyTest, AKinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Ground();
    BoxCollider& pusher = Box("Pusher", {-3, 0.5f, 0});
    Rigidbody& kinematic = pusher.gameObject().AddComponent<Rigidbody>();
    kinematic.isKinematic = true;
    BoxCollider& crate = Box("Crate", {0, 0.5f, 0});
    crate.gameObject().AddComponent<Rigidbody>();
    Step(20);
    // Gravity does not move it.
    EXPECT_EQ(pusher.transform().position(), glm::vec3(-3, 0.5f, 0));

    for (int i = 0; i < 100; ++i) {
        pusher.transform().Translate({0.04f, 0, 0}, true); // 2 units a second
        Step();
    }
    EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(kinematic.velocity().x, 2.0f, 1e-3f); // from its moves
    // The crate was pushed ahead of it.
    EXPECT_GT(crate.transform().position().x, 1.9f);

    // Queries see a kinematic body where its transform is, even between steps.
    pusher.transform().SetPosition({-10, 0.5f, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{-10, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, &pusher);
}

// A kinematic body brushing past a body at rest, without touching it, leaves
// it asleep (the world logs no change around it); one that walks into it
// still wakes it and pushes it.
TEST_F(PhysicsRigidbodyTest, AKinematicBodyWakesOnlyTheRestingBodiesItTouches) {
    Ground();
    BoxCollider& crate = Box("Crate", {0, 0.5f, 0});
    crate.gameObject().AddComponent<Rigidbody>();
    BoxCollider& pusher = Box("Pusher", {-3, 0.5f, 1.01f}); // 1 cm beside the crate's row
    pusher.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    Step(150); // the crate settles and falls asleep
    const glm::vec3 rested = crate.transform().position();
    PhysicsWorld& world = *PhysicsWorld::Find(&engine);
    int stepsChangingTheCrate = 0;
    for (int i = 0; i < 150; ++i) { // past the crate, 2 units a second
        const std::uint64_t since = world.changeCount();
        pusher.transform().Translate({0.04f, 0, 0}, true);
        Step();
        if (world.ChangedWithin(rested - glm::vec3(0.2f), rested + glm::vec3(0.2f), since)) ++stepsChangingTheCrate;
    }
    EXPECT_EQ(crate.transform().position(), rested);
    EXPECT_EQ(stepsChangingTheCrate, 0);

    pusher.transform().SetPosition({-3, 0.5f, 0});
    for (int i = 0; i < 100; ++i) {
        pusher.transform().Translate({0.04f, 0, 0}, true);
        Step();
    }
    EXPECT_GT(crate.transform().position().x, 1.9f);
}

// While every body sleeps and the kinematic one is far from them, the world
// has nothing to simulate; the kinematic body's speed is still its last move,
// so reaching the crate after 25 m pushes it at walking pace, not flung.
TEST_F(PhysicsRigidbodyTest, AKinematicBodyFarFromSleepersKeepsItsSpeedAndPushesAtIt) {
    Ground();
    BoxCollider& crate = Box("Crate", {0, 0.5f, 0});
    crate.gameObject().AddComponent<Rigidbody>();
    BoxCollider& pusher = Box("Pusher", {-26, 0.5f, 0});
    Rigidbody& kinematic = pusher.gameObject().AddComponent<Rigidbody>();
    kinematic.isKinematic = true;
    Step(150); // the crate settles and falls asleep
    float highest = 0;
    for (int i = 0; i < 700; ++i) { // 2 units a second, into the crate and past where it stood
        pusher.transform().Translate({0.04f, 0, 0}, true);
        Step();
        ASSERT_NEAR(kinematic.velocity().x, 2.0f, 1e-2f) << "step " << i;
        highest = std::max(highest, crate.transform().position().y);
    }
    const float front = pusher.transform().position().x + 0.5f;
    EXPECT_GT(crate.transform().position().x, front - 0.1f) << "pushed ahead";
    EXPECT_LT(crate.transform().position().x, front + 1.5f) << "not flung";
    EXPECT_LT(highest, 1.0f);
}

TEST_F(PhysicsRigidbodyTest, ConstraintsFreezeMotionAlongWorldAxes) {
    Rigidbody& hovering = Sphere("Hovering", {0, 5, 0}).gameObject().AddComponent<Rigidbody>();
    hovering.constraints = kFreezePositionY;
    Rigidbody& sliding = Sphere("Sliding", {10, 5, 0}).gameObject().AddComponent<Rigidbody>();
    sliding.constraints = kFreezePositionX | kFreezeRotation;
    Step();
    hovering.AddForce({0, 10, 0}, ForceMode::Impulse);
    sliding.AddForce({5, 0, 5}, ForceMode::Impulse);
    Step(50);
    EXPECT_EQ(hovering.transform().position().y, 5.0f);
    EXPECT_EQ(sliding.transform().position().x, 10.0f);
    EXPECT_GT(sliding.transform().position().z, 4.0f);
    EXPECT_LT(sliding.transform().position().y, 0.0f); // it still falls
    // Released, it falls as well.
    hovering.constraints = kFreezeNone;
    Step(10);
    EXPECT_LT(hovering.transform().position().y, 5.0f);
}

TEST_F(PhysicsRigidbodyTest, DragSlowsABodyAndGravityCanBeSwitchedOff) {
    Rigidbody& body = Sphere("Ball", {0, 5, 0}).gameObject().AddComponent<Rigidbody>();
    body.useGravity = false;
    body.drag = 1;
    body.SetVelocity({0, 0, 4});
    Step(50);
    // 1 / (1 + drag * dt) a step, for a second.
    EXPECT_NEAR(body.velocity().z, 4.0f * std::pow(1.0f / 1.02f, 50.0f), 1e-3f);
    EXPECT_EQ(body.transform().position().y, 5.0f);
}

TEST_F(PhysicsRigidbodyTest, MovingATransformMovesItsDynamicBody) {
    Ground();
    BoxCollider& crate = Box("Crate", {0, 0.5f, 0});
    crate.gameObject().AddComponent<Rigidbody>();
    Step(50);
    crate.transform().SetPosition({20, 4, 0});
    Step();
    EXPECT_NEAR(crate.transform().position().x, 20.0f, 1e-4f);
    EXPECT_LT(crate.transform().position().y, 4.0f); // falling from there
    Step(150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsRigidbodyTest, CollidersOnChildrenMoveWithTheBody) {
    Ground();
    GameObject& root = Object("Cart", {0, 2, 0});
    Rigidbody& body = root.AddComponent<Rigidbody>();
    GameObject& wheel = Object("Wheel", {1, 2, 0}, &root.transform());
    wheel.AddComponent<SphereCollider>().radius = 0.5f;
    Step(200);
    // It rests on its one wheel, which stays where it was relative to the cart.
    EXPECT_NEAR(wheel.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(wheel.transform().position() - root.transform().position()), 1.0f, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{wheel.transform().position() + glm::vec3(0, 5, 0), {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider->name(), "Wheel");
    EXPECT_EQ(hit.transform, &root.transform()); // the body's
    EXPECT_EQ(hit.collider->attachedRigidbody(), &body);
}

TEST_F(PhysicsRigidbodyTest, ARemovedBodyLeavesItsCollidersStandingStill) {
    BoxCollider& crate = Box("Crate", {0, 5, 0});
    Rigidbody& body = crate.gameObject().AddComponent<Rigidbody>();
    Step(10);
    EXPECT_LT(crate.transform().position().y, 5.0f);
    Destroy(body);
    Step(); // still falls in this frame; the body goes at its end
    const glm::vec3 where = crate.transform().position();
    Step(20);
    EXPECT_EQ(crate.transform().position(), where);
    EXPECT_EQ(crate.attachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics::CheckSphere(where, 0.1f));
}

} // namespace
} // namespace engine::test
