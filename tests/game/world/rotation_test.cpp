/*
 * Steps a spinning object and one with default settings, and compares their rotations with
 * quaternions built by hand.
 */
#include "game/world/rotation.h"

#include <cmath>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"

namespace {

TEST(RotationTest, TurnsAboutEachChosenAxisInTurnAtItsSpeed) {
    engine::Engine engine;
    auto& spinner = engine.CreateObject("Sign").AddComponent<Rotation>();
    spinner.x = spinner.y = spinner.z = true;
    auto& still = engine.CreateObject("Still").AddComponent<Rotation>();
    // The component made last is the one insTance refers to.
    EXPECT_EQ(Rotation::insTance.Get(), &still);

    for (int frame = 0; frame < 4; ++frame) engine.Step(0.125f);

    // Each frame 0.625 degrees about x, then y, then z, each about the axes as already turned.
    const glm::quat step = engine::QuaternionFromEuler({0.625f, 0, 0}) * engine::QuaternionFromEuler({0, 0.625f, 0}) *
                           engine::QuaternionFromEuler({0, 0, 0.625f});
    // Local turns multiply on the right, so four equal frames are four factors of step. 0.625
    // degrees in 0.125 s is the default speed of 5 degrees a second.
    const glm::quat expected = step * step * step * step;
    EXPECT_NEAR(std::abs(glm::dot(spinner.transform().localRotation, expected)), 1.0f, 1e-6f);
    EXPECT_EQ(still.transform().localRotation, glm::quat(1, 0, 0, 0));
}

} // namespace
