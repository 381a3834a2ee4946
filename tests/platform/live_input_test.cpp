// The live mouse's axes as the look turns by them in "GamePlay": a pixel of
// mouse motion is a small turn, not a spin.

#include "platform/input/live_input.h"

#include <cmath>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/transform.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

// Heading of the main camera in degrees, 0 along +z and 90 along +x.
double Heading() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return NAN;
    const glm::vec3 forward = camera->transform().forward();
    return glm::degrees(std::atan2(double(forward.x), double(forward.z)));
}
double PitchUp() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? glm::degrees(std::asin(double(camera->transform().forward().y))) : NAN;
}

class LiveMouseLookTest : public GamePlaySceneFixture {
protected:
    // One frame of `pixels` of motion, then the mouse rests and the view settles.
    void MoveMouse(glm::vec2 pixels) {
        const glm::vec2 axes = platform::MouseAxes(pixels);
        engine_.input().SetAxis("Mouse X", axes.x);
        engine_.input().SetAxis("Mouse Y", axes.y);
        Frames(1);
        engine_.input().SetAxis("Mouse X", 0);
        engine_.input().SetAxis("Mouse Y", 0);
        Frames(200);
    }
};

struct MouseCase {
    std::string name;
    float sensitivity;
    glm::vec2 pixels;
    double turnRight; // degrees
    double lookUp;    // degrees
};

class LiveMouseLookCaseTest : public LiveMouseLookTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(LiveMouseLookCaseTest, APixelTurnsASmallStep) {
    const MouseCase& c = GetParam();
    engine_.store().SetFloat("MouseSensivity", c.sensitivity);
    Start();
    RunFor(2);
    const double heading = Heading();
    const double pitch = PitchUp();
    ASSERT_FALSE(std::isnan(heading)) << "no main camera";

    MoveMouse(c.pixels);

    EXPECT_NEAR(std::remainder(Heading() - heading, 360.0), c.turnRight, 0.05);
    EXPECT_NEAR(PitchUp() - pitch, c.lookUp, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, LiveMouseLookCaseTest,
    ::testing::Values(MouseCase{"HundredPixelsRight", 1, {100, 0}, 15, 0},
                      MouseCase{"HundredPixelsUpTurnsLessThanRight", 1, {0, -100}, 0, 9},
                      MouseCase{"OnePixel", 1, {1, 0}, 0.15, 0},
                      MouseCase{"SensitivityTwoTurnsTwiceAsFar", 2, {100, 0}, 30, 0},
                      MouseCase{"LeftAndDown", 1, {-200, 50}, -30, -4.5}),
    [](const auto& info) { return info.param.name; });

} // namespace
