/*
 * Checks the life of an engine's physics world: it appears with the first collider, advances with
 * the engine's fixed step, gives repeatable results and is freed with the engine. Most tests drive
 * the fixture's engine and read positions or velocities back, while the repeat and shutdown tests
 * create an engine of their own, whose lifetime they control.
 */
#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

using PhysicsWorldTest = PhysicsFixture;

TEST_F(PhysicsWorldTest, TheFirstColliderMakesTheWorldAndTheFixedStepStepsIt) {
    EXPECT_EQ(PhysicsWorld::Find(&engine), nullptr);
    Sphere("Ball", {0, 10, 0}).gameObject().AddComponent<Rigidbody>();
    ASSERT_EQ(PhysicsWorld::Find(&engine), engine.physics.get());
    ASSERT_NE(engine.physics, nullptr);
    // Velocity is updated before position, so the first step already moves the ball, by 9.81 *
    // 0.02 * 0.02, about 0.0039.
    Step();
    // The body fell one fixed step.
    EXPECT_NEAR(engine.FindActive("Ball")->transform().position().y, 10 - 9.81f * kDt * kDt, 1e-5f);
}

TEST_F(PhysicsWorldTest, OneBulletStepRunsPerFixedStep) {
    Rigidbody& body = Sphere("Ball", {0, 10, 0}).gameObject().AddComponent<Rigidbody>();
    Step(1, 0.01f); // no fixed step yet
    EXPECT_EQ(body.velocity().y, 0.0f);
    // Time left over from the frame before counts: 0.01 + 0.045 holds two steps of 0.02 s, with
    // 0.015 s remaining.
    Step(1, 0.045f); // two of them: 0.055 s in all
    EXPECT_NEAR(body.velocity().y, -9.81f * 2 * kDt, 1e-5f);
}

// Compares the last crate's position exactly, without a tolerance, because the slightest
// difference would grow through the pile's contacts.
TEST_F(PhysicsWorldTest, TheSameSceneRunsTheSameEveryTime) {
    auto run = [](Engine& e) {
        GameObject& ground = e.CreateObject("Ground");
        ground.AddComponent<BoxCollider>().size = {20, 1, 20};
        for (int i = 0; i < 5; ++i) {
            GameObject& crate = e.CreateObject("Crate");
            crate.transform().SetPosition({0.3f * i, 1.0f + 1.1f * i, 0.2f * i});
            crate.transform().SetEulerAngles({10.0f * i, 20, 0});
            crate.AddComponent<BoxCollider>();
            crate.AddComponent<Rigidbody>();
        }
        for (int i = 0; i < 150; ++i) e.Step(kDt);
        return e.activeScene().objects().back()->transform().position();
    };
    const glm::vec3 first = run(engine);
    glm::vec3 second;
    {
        Engine other;
        second = run(other);
    }
    EXPECT_EQ(first, second);
}

// Makes a body with two colliders from OnDestroy, so that it lives on until
// the scenes themselves are freed, after every OnDisable.
class LateSpawner : public Behaviour {
public:
    // The flag is written during shutdown, so it must outlive the engine.
    explicit LateSpawner(bool* simulated) : simulated_(simulated) {}
    void OnDestroy() override {
        GameObject& late = gameObject().scene().CreateObject("Late");
        late.AddComponent<BoxCollider>();
        late.AddComponent<Rigidbody>();
        GameObject& child = gameObject().scene().CreateObject("LateChild", &late.transform());
        // The sphere has no body on its own object and attaches to the parent's, giving that body
        // two colliders.
        SphereCollider& sphere = child.AddComponent<SphereCollider>();
        sphere.center = {1, 0, 0};
        *simulated_ = sphere.IsSimulated() && sphere.attachedRigidbody();
    }

private:
    bool* simulated_;
};

TEST(PhysicsShutdownTest, BodiesMadeWhileTheEngineShutsDownAreFreedWithIt) {
    bool simulated = false;
    {
        // Declared before the engine and so destroyed after it, which keeps it alive through the
        // engine's shutdown.
        CapturingLogSink sink;
        Engine engine;
        engine.CreateObject("Spawner").AddComponent<LateSpawner>(&simulated);
        engine.Step(0.02f);
    }
    EXPECT_TRUE(simulated); // and nothing freed was touched (see the sanitizer build)
}

} // namespace
} // namespace engine::test
