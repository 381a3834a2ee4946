/*
 * Checks how a camera turns world points into viewport and screen points and back, how it builds
 * rays from screen points, how its aspect follows the screen, and which camera counts as the main
 * one. Cameras come from one helper that gives them the same tilted pose, and test points are
 * written in the camera's own frame and moved into the world through that pose. The screen size is
 * static state, so the fixture fixes it before each test and puts the old one back afterwards.
 * Expected pixel values depend on that size.
 */
#include <cmath>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/ray.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

// Compares each axis on its own, so a failure names the axis. The tolerance is absolute and has to
// grow with the size of the values compared.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// A 1920 x 1080 screen (aspect 16:9) and a camera turned away from every axis,
// so that a mix-up of its position, heading or pitch shows.
class CameraTest : public SceneFixture {
protected:
    void SetUp() override {
        // Kept so that TearDown can restore the size for tests outside this fixture, since Screen
        // holds it for the whole process.
        savedWidth_ = Screen::width();
        savedHeight_ = Screen::height();
        Screen::SetSize(1920, 1080);
    }
    void TearDown() override {
        Screen::SetSize(savedWidth_, savedHeight_);
        SceneFixture::TearDown();
    }

    Camera& AddCamera(const std::string& name, std::string tag = "Untagged") {
        GameObject& object = engine.CreateObject(name);
        object.tag = std::move(tag);
        object.transform().localPosition = {1, 2, 3};
        // Pitch 10 and heading 30 degrees, with no roll.
        object.transform().SetEulerAngles({10, 30, 0});
        return object.AddComponent<Camera>();
    }
    // A point given in the camera's own frame (x right, y up, z forward).
    static glm::vec3 InView(const Camera& camera, glm::vec3 local) {
        // Rotates first and then moves, so local {0, 0, 10} ends up ten units along the camera's
        // forward. The object's scale plays no part.
        return camera.transform().position() + camera.transform().rotation() * local;
    }

private:
    int savedWidth_ = 0;
    int savedHeight_ = 0;
};

// --- projection ------------------------------------------------------------------

struct ProjectionCase {
    const char* name;
    bool orthographic;
    float fieldOfViewOrSize; // degrees, or the orthographic size
    glm::vec3 inView;
    // x and y run from 0 at the left and bottom edge to 1 at the right and top; z is the depth
    // along the view, not a 0 to 1 value.
    glm::vec3 viewport;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.name; }

class CameraProjectionTest : public CameraTest, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(CameraProjectionTest, MapsViewPointsToTheViewportAndBack) {
    const ProjectionCase& c = GetParam();
    Camera& camera = AddCamera("Main Camera");
    camera.orthographic = c.orthographic;
    // The orthographic size is half the view's height: with size 5 a point 5 up lies on the top
    // edge, and the half width is 5 * 16 / 9 = 8.888889. With size 10 the same point reaches only
    // 0.5 + 5 / 20 = 0.75.
    if (c.orthographic) camera.orthographicSize = c.fieldOfViewOrSize;
    else camera.fieldOfView = c.fieldOfViewOrSize;
    const glm::vec3 world = InView(camera, c.inView);

    ExpectNear(camera.WorldToViewportPoint(world), c.viewport);
    // Scaling to 1920 pixels magnifies the rounding error of the viewport value, hence the looser
    // tolerance.
    ExpectNear(camera.WorldToScreenPoint(world), {c.viewport.x * 1920, c.viewport.y * 1080, c.viewport.z}, 0.05f);
    // The way back must also hold for negative depth. For BehindAndAbove, 2.8867513 / (-5 *
    // 0.57735) = -1, which gives y = 0.5 - 0.5 = 0, and the inverse has to undo that sign.
    ExpectNear(camera.ViewportToWorldPoint(c.viewport), world, 1e-3f);
}

// tan(30 deg) = 0.57735027: at depth 10 a 60 degree view is 11.547 high and
// 20.528 wide.
INSTANTIATE_TEST_SUITE_P(
    Points, CameraProjectionTest,
    ::testing::Values(ProjectionCase{"StraightAhead", false, 60, {0, 0, 10}, {0.5f, 0.5f, 10}},
                      ProjectionCase{"TopEdge", false, 60, {0, 5.7735027f, 10}, {0.5f, 1, 10}},
                      ProjectionCase{"RightEdge", false, 60, {10.264005f, 0, 10}, {1, 0.5f, 10}},
                      ProjectionCase{"BottomLeftCorner", false, 60, {-10.264005f, -5.7735027f, 10}, {0, 0, 10}},
                      ProjectionCase{"QuarterUpNearby", false, 60, {0, 0.28867513f, 1}, {0.5f, 0.75f, 1}},
                      ProjectionCase{"AboveTheTopEdge", false, 60, {0, 11.547005f, 10}, {0.5f, 1.5f, 10}},
                      ProjectionCase{"WideView", false, 90, {0, 10, 10}, {0.5f, 1, 10}},
                      // Behind the camera the point is mirrored through the centre.
                      ProjectionCase{"BehindAndAbove", false, 60, {0, 2.8867513f, -5}, {0.5f, 0, -5}},
                      ProjectionCase{"OrthographicTopEdge", true, 5, {0, 5, 7}, {0.5f, 1, 7}},
                      ProjectionCase{"OrthographicCorner", true, 5, {-8.888889f, -5, 2}, {0, 0, 2}},
                      ProjectionCase{"OrthographicLargerSize", true, 10, {0, 5, 7}, {0.5f, 0.75f, 7}},
                      ProjectionCase{"OrthographicBehind", true, 5, {0, 5, -3}, {0.5f, 1, -3}}),
    [](const auto& info) { return std::string(info.param.name); });

// At depth zero the perspective division has no divisor, so a fixed answer is expected in place of
// infinity or NaN, even for a point well off the axis.
TEST_F(CameraTest, APointOnTheCameraPlaneReadsAsTheCentre) {
    Camera& camera = AddCamera("Main Camera");
    const glm::vec3 viewport = camera.WorldToViewportPoint(InView(camera, {3, -1, 0}));
    ExpectNear(viewport, {0.5f, 0.5f, 0});
}

// --- rays -------------------------------------------------------------------------

struct RayCase {
    const char* name;
    glm::vec2 screen;
};
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class CameraRayTest : public CameraTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(CameraRayTest, RaysStartOnTheNearPlaneAndRunThroughTheScreenPoint) {
    const glm::vec2 screen = GetParam().screen;
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& camera = AddCamera(orthographic ? "Map Camera" : "Main Camera");
        camera.orthographic = orthographic;
        // The z of 123 must have no effect: the next checks expect the origin at the near plane's
        // depth whatever is passed here.
        const Ray ray = camera.ScreenPointToRay({screen, 123});

        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        ExpectNear(camera.WorldToScreenPoint(ray.origin), {screen, camera.nearClipPlane}, 0.05f);
        // A second point 40 units along must land on the same pixel as the origin, which proves
        // the direction as well as the start. This holds for Offside too, which lies outside the
        // screen.
        const glm::vec3 far = camera.WorldToScreenPoint(ray.GetPoint(40));
        EXPECT_NEAR(far.x, screen.x, 0.05f);
        EXPECT_NEAR(far.y, screen.y, 0.05f);
        // Orthographic rays are parallel, so the direction is the same for each screen point and
        // only the origin moves.
        if (orthographic) ExpectNear(ray.direction, camera.transform().forward());
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenPoints, CameraRayTest,
                         ::testing::Values(RayCase{"Centre", {960, 540}}, RayCase{"BottomLeft", {0, 0}},
                                           RayCase{"TopRight", {1920, 1080}}, RayCase{"Crosshair", {960, 530}},
                                           RayCase{"Offside", {2500, -300}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, TheRayThroughTheScreenCentreIsTheForward) {
    Camera& camera = AddCamera("Main Camera");
    const Ray ray = camera.ScreenPointToRay({960, 540, 0});
    ExpectNear(ray.direction, camera.transform().forward());
    // The camera is left at its defaults, so 0.3 is the expected near plane distance along the
    // forward axis.
    ExpectNear(ray.origin, camera.transform().position() + camera.transform().forward() * 0.3f);
    ExpectNear(ray.GetPoint(2), ray.origin + ray.direction * 2.0f);
}

// --- size of the view -----------------------------------------------------------------

TEST_F(CameraTest, AspectAndPixelSizeFollowTheScreenUnlessSet) {
    Camera& camera = AddCamera("Main Camera");
    EXPECT_EQ(camera.pixelWidth(), 1920);
    EXPECT_EQ(camera.pixelHeight(), 1080);
    EXPECT_FLOAT_EQ(camera.aspect(), 16.0f / 9.0f);

    Screen::SetSize(1080, 2400); // a phone held upright
    EXPECT_EQ(camera.pixelWidth(), 1080);
    // 1080 / 2400 = 0.45. The vertical view angle stays at 60 degrees, so at depth 10 the half
    // width shrinks to 5.7735027 * 0.45 = 2.5980762, the right edge tested next.
    EXPECT_FLOAT_EQ(camera.aspect(), 0.45f);
    // The edges of a narrower view come closer to the centre line.
    ExpectNear(camera.WorldToViewportPoint(InView(camera, {2.5980762f, 0, 10})), {1, 0.5f, 10});

    // An aspect set by hand outlasts a change of screen size until ResetAspect ties it to the
    // screen again.
    camera.SetAspect(2);
    Screen::SetSize(800, 600);
    EXPECT_FLOAT_EQ(camera.aspect(), 2);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 800.0f / 600.0f);

    // Dividing by a height of zero would give infinity, so the aspect falls back to 1.
    Screen::SetSize(800, 0);
    EXPECT_FLOAT_EQ(camera.aspect(), 1) << "a screen without height";
}

// --- the main camera -------------------------------------------------------------------

TEST_F(CameraTest, MainIsTheFirstUsableCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr) << "no camera yet";
    // Keeps the default tag, so it must never be picked although it was made first.
    AddCamera("Map Camera");
    Camera& disabled = AddCamera("Disabled Camera", "MainCamera");
    disabled.SetEnabled(false);
    Camera& hidden = AddCamera("Hidden Camera", "MainCamera");
    hidden.gameObject().SetActive(false);
    Camera& first = AddCamera("Main Camera", "MainCamera");
    Camera& second = AddCamera("Second Camera", "MainCamera");
    EXPECT_EQ(Camera::main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // Switching a camera off and on does not send it to the back: the order is that of waking, not
    // of enabling.
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &disabled) << "it woke before the others";
    // The tag is looked at on each query, so a change counts at once without a Step.
    disabled.gameObject().tag = "Untagged";
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);

    Destroy(first.gameObject());
    EXPECT_EQ(Camera::main(), &first) << "readable until the end of the frame";
    Step();
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // With first destroyed, second inactive and disabled untagged, this is the one candidate left.
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), &hidden);
}

} // namespace
} // namespace engine::test
