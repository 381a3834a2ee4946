/*
 * Checks where TargetPointer draws its arrow, how far it turns it and when it draws none. A test
 * places the marker or its anchor, DrawnArrow runs one frame and reads what that frame recorded in
 * engine::GUI, and the result is compared with fixed numbers or with a point projected through the
 * same camera. Anchors in view, off screen, behind the camera and on its plane have cases of their
 * own, as do a missing target, image or camera. The angle function is tested by itself, without a
 * scene.
 */
#include "game/tasks/target_pointer.h"

#include <cmath>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/immediate_gui.h"
#include "tests/engine/test_scene_fixture.h"

namespace Corvane {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kTolerance = 0.01f;

// A camera at the origin looking along +z over a 1920 x 1080 view, carrying
// the arrow with its defaults, and a marker the test places.
class TargetPointerTest : public engine::test::SceneFixture {
protected:
    void SetUp() override {
        // Screen is static and outlives the test, so its size is kept here for TearDown to put
        // back. The new size is set before the scene loads, so the camera and the arrow start out
        // with the 1920 x 1080 view that the expected numbers assume.
        savedWidth_ = engine::Screen::width();
        savedHeight_ = engine::Screen::height();
        engine::Screen::SetSize(kWidth, kHeight);
        LoadNow("Arrow", [this](engine::Scene& scene) {
            engine::GameObject& camera = scene.CreateObject("Camera");
            camera.AddComponent<engine::Camera>();
            pointer_ = &camera.AddComponent<TargetPointer>();
            pointer_->arrow = engine::MakeTexture("Arrow");
            marker_ = &scene.CreateObject("Marker");
            pointer_->PointedTarget = marker_;
        });
    }
    void TearDown() override {
        engine::Screen::SetSize(savedWidth_, savedHeight_);
        SceneFixture::TearDown();
    }

    // The marker placed so that its anchor (20 units above it) is at `anchor`.
    void PlaceAnchor(glm::vec3 anchor) { marker_->transform().SetPosition(anchor - glm::vec3(0, 20, 0)); }

    // The one arrow the next frame draws, if it draws one.
    std::optional<engine::GuiDrawCall> DrawnArrow() {
        // Each call advances the scene by one frame, so two calls in a row look at two different
        // frames.
        Step();
        const auto& drawn = engine::GUI::Drawn();
        // The checks here are EXPECT_ because gtest's ASSERT_ macros return without a value and
        // cannot be used in a function that returns one. The empty check must therefore come
        // before front().
        EXPECT_LE(drawn.size(), 1u);
        if (drawn.empty()) return std::nullopt;
        EXPECT_EQ(drawn.front().texture, pointer_->arrow);
        EXPECT_FLOAT_EQ(drawn.front().rect.width, 30);
        EXPECT_FLOAT_EQ(drawn.front().rect.height, 30);
        return drawn.front();
    }
    // The screen point of `world`, y downwards.
    glm::vec2 ScreenPoint(glm::vec3 world) const {
        // Viewport coordinates run from 0 to 1 with y upwards, so y is flipped: v.y = 1 gives 0,
        // the top row, and (0.5, 0.5) gives (960, 540).
        const glm::vec3 v = pointer_->GetComponent<engine::Camera>()->WorldToViewportPoint(world);
        return {v.x * kWidth, kHeight - v.y * kHeight};
    }
    // Brings an angle into the range above -180 up to 180, so that equal directions compare equal:
    // 270 gives fmod(810, 360) - 180 = -90. An exact -180 becomes 180. The angle must be at least
    // -540, since fmod keeps the sign of a negative sum.
    static float Turn(float degrees) {
        const float wrapped = std::fmod(degrees + 540.0f, 360.0f) - 180.0f;
        return wrapped == -180.0f ? 180.0f : wrapped;
    }

    engine::Ref<TargetPointer> pointer_;
    engine::Ref<engine::GameObject> marker_;

private:
    int savedWidth_ = 0;
    int savedHeight_ = 0;
};

TEST_F(TargetPointerTest, AMarkerAheadGetsTheArrowThirtyPixelsAboveItsAnchorPointingDown) {
    marker_->transform().SetPosition({0, 0, 100});
    const glm::vec2 anchor = ScreenPoint({0, 20, 100});
    const std::optional<engine::GuiDrawCall> arrow = DrawnArrow();
    ASSERT_TRUE(arrow);
    // The image runs from 30 pixels above the anchor's point down to it.
    EXPECT_NEAR(arrow->Center().x, anchor.x, kTolerance);
    // Half of the 30 pixel image: with its lower end on the anchor, its centre is 15 above.
    // Smaller y is higher on the screen, and a turn of 90 points down for the same reason.
    EXPECT_NEAR(arrow->Center().y, anchor.y - 15, kTolerance);
    EXPECT_NEAR(Turn(arrow->Rotation()), 90, kTolerance);
    EXPECT_FLOAT_EQ(pointer_->xCenter, 960);
    EXPECT_FLOAT_EQ(pointer_->yCenter, 540);
    EXPECT_FLOAT_EQ(pointer_->halfSize, 15);
    EXPECT_FLOAT_EQ(pointer_->screenSlope, 1080.0f / 1920.0f);
    EXPECT_TRUE(pointer_->errorless);
}

TEST_F(TargetPointerTest, TheHoverAngleSetsTheSideTheArrowStandsOn) {
    // 180: the hover direction is the camera's right, the arrow stands right of the anchor pointing left.
    pointer_->hoverAngle = 180;
    // The anchor lies 20 units from the marker along the hover direction, here to the right, so a
    // marker at x = -20 has its anchor at x = 0.
    marker_->transform().SetPosition({-20, 0, 100});
    const glm::vec2 anchor = ScreenPoint({0, 0, 100});
    const std::optional<engine::GuiDrawCall> arrow = DrawnArrow();
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->Center().x, anchor.x + 15, kTolerance);
    EXPECT_NEAR(arrow->Center().y, anchor.y, kTolerance);
    EXPECT_NEAR(Turn(arrow->Rotation()), 180, kTolerance);
}

TEST_F(TargetPointerTest, WithoutHoverOnScreenAMarkerInViewGetsNoArrow) {
    pointer_->hoverOnScreen = false;
    marker_->transform().SetPosition({0, 0, 100});
    EXPECT_FALSE(DrawnArrow());
}

// An anchor outside the view, with the centre and the turn expected of the arrow on the screen's
// edge.
struct EdgeCase {
    const char* name;
    glm::vec3 anchor;
    glm::vec2 center;
    float turn;
};

class TargetPointerEdgeTest : public TargetPointerTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(TargetPointerEdgeTest, AnAnchorOffScreenPutsTheArrowOnTheEdgeTurnedTowardsIt) {
    const EdgeCase& c = GetParam();
    PlaceAnchor(c.anchor);
    const std::optional<engine::GuiDrawCall> arrow = DrawnArrow();
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->Center().x, c.center.x, 0.05f);
    EXPECT_NEAR(arrow->Center().y, c.center.y, 0.05f);
    EXPECT_NEAR(Turn(arrow->Rotation()), c.turn, 0.01f);
    // Turning and shifting leave the determinant at 1, so another value would mean that a scale
    // has stayed in the GUI matrix after drawing.
    EXPECT_NEAR(glm::determinant(engine::GUI::matrix()), 1, 1e-6f);
}

// The centres keep the whole 30 pixel image on the screen: 1920 - 15 = 1905 on the right and 1080
// - 15 = 1065 at the bottom. Each anchor is off along one axis only, so the other coordinate stays
// at the middle, 960 or 540. The lambda turns the name field into the test's name, which gtest
// wants unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Edges, TargetPointerEdgeTest,
    ::testing::Values(EdgeCase{"RightAtCentreHeight", {100, 0, 10}, {1905, 540}, 0},
                      EdgeCase{"LeftAtCentreHeight", {-100, 0, 10}, {15, 540}, 180},
                      EdgeCase{"StraightAbove", {0, 100, 10}, {960, 15}, -90},
                      EdgeCase{"StraightBelow", {0, -100, 10}, {960, 1065}, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetPointerTest, AnAnchorOffTheCornerGoesToTheEdgeItsLineCrosses) {
    // Up and to the right, steeper than the diagonal: onto the top edge.
    PlaceAnchor({10, 30, 10});
    const glm::vec2 point = ScreenPoint({10, 30, 10});
    const std::optional<engine::GuiDrawCall> arrow = DrawnArrow();
    ASSERT_TRUE(arrow);
    const float dx = point.x - 960;
    const float dy = point.y - 540;
    EXPECT_NEAR(arrow->Center().y, 15, kTolerance);
    // The line from the centre to the point is cut where it reaches the arrow's margin, 540 - 15 =
    // 525 above the centre. The anchor is three times as high as it is far to the right, so the
    // arrow lands 525 / 3 = 175 right of the centre, near x = 1135.
    EXPECT_NEAR(arrow->Center().x, 960 + dx * (525 / std::abs(dy)), 0.05f);
    EXPECT_NEAR(Turn(arrow->Rotation()), glm::degrees(std::atan2(dy, dx)), kTolerance);
}

struct BehindCase {
    const char* name;
    glm::vec3 anchor; // behind the camera, 10 units back
    bool drawn;
};

class TargetPointerBehindTest : public TargetPointerTest, public ::testing::WithParamInterface<BehindCase> {};

TEST_P(TargetPointerBehindTest, AMarkerBehindGetsNoArrowInTheBlindBandsAndAnEdgeArrowOutside) {
    const BehindCase& c = GetParam();
    PlaceAnchor(c.anchor);
    const glm::vec3 v = pointer_->GetComponent<engine::Camera>()->WorldToViewportPoint(c.anchor);
    // The z of a viewport point is its depth, negative behind the camera. This confirms that the
    // case really tests the mirrored path.
    ASSERT_LT(v.z, 0);
    const std::optional<engine::GuiDrawCall> arrow = DrawnArrow();
    ASSERT_EQ(arrow.has_value(), c.drawn);
    if (!arrow) return;
    // The mirrored point is off the bottom left; the arrow sits on the bottom edge.
    const float sx = -v.x * kWidth;
    // The mirrored y is -v.y, which turns the minus of the usual flip into a plus. An anchor level
    // with the camera has v.y = 0.5, so sy is 1620, far below the bottom edge.
    const float sy = kHeight + v.y * kHeight;
    EXPECT_NEAR(arrow->Center().y, 1065, kTolerance);
    EXPECT_GT(arrow->Center().x, 15);
    EXPECT_LT(arrow->Center().x, 960);
    EXPECT_NEAR(Turn(arrow->Rotation()), glm::degrees(std::atan2(sy - 540, sx - 960)), kTolerance);
}

// With the default band of 0.5, a mirrored viewport coordinate in [0.25, 0.75] hides the arrow.
INSTANTIATE_TEST_SUITE_P(
    Behind, TargetPointerBehindTest,
    ::testing::Values(BehindCase{"MirroredXInTheBand", {20.5f, 0, -10}, false},
                      BehindCase{"MirroredYInTheBand", {0, 11.5f, -10}, false},
                      BehindCase{"BothOutsideTheBands", {5, 0, -10}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// At z = 0 the depth is 0, and dividing by it gives no finite point to aim at.
TEST_F(TargetPointerTest, AnAnchorOnTheCameraPlaneGetsNoArrow) {
    PlaceAnchor({50, 0, 0});
    EXPECT_FALSE(DrawnArrow());
}

TEST_F(TargetPointerTest, NoMarkerADestroyedMarkerNoCameraOrNoImageDrawNothing) {
    marker_->transform().SetPosition({0, 0, 100});
    // Shows that the arrow is drawn while everything is in place, so that the empty results below
    // come from the one thing each step takes away.
    ASSERT_TRUE(DrawnArrow());

    pointer_->PointedTarget = nullptr;
    EXPECT_FALSE(DrawnArrow());

    pointer_->PointedTarget = marker_;
    pointer_->arrow = nullptr;
    EXPECT_FALSE(DrawnArrow());
    EXPECT_FALSE(pointer_->errorless);

    // The image is put back first, so the destroyed marker is the only reason left for drawing
    // nothing.
    pointer_->arrow = engine::MakeTexture("Arrow");
    engine::Destroy(*marker_);
    Step();
    EXPECT_FALSE(DrawnArrow()) << "a destroyed marker counts as none";

    engine::GameObject& other = engine.activeScene().CreateObject("Other");
    other.transform().SetPosition({0, 0, 100});
    pointer_->PointedTarget = &other;
    // Only the camera component goes; the pointer on the same object lives on. The new target
    // stands in view, so the missing camera alone stops the drawing.
    engine::Destroy(*pointer_->GetComponent<engine::Camera>());
    Step();
    EXPECT_FALSE(DrawnArrow());
    EXPECT_FALSE(pointer_->errorless);
}

TEST_F(TargetPointerTest, WhilePausedTheArrowStaysUpWithTheLastCamera) {
    marker_->transform().SetPosition({0, 0, 100});
    ASSERT_TRUE(DrawnArrow());
    engine::Time::SetTimeScale(0);
    EXPECT_TRUE(DrawnArrow());
    // While paused the camera is not looked up again, so the flag stands with the camera gone.
    engine::Destroy(*pointer_->GetComponent<engine::Camera>());
    Step();
    EXPECT_TRUE(pointer_->errorless);
    EXPECT_FALSE(DrawnArrow()) << "the camera is gone, so nothing is drawn";
    engine::Time::SetTimeScale(1);
    // With time running again the camera is looked up again and not found, which clears errorless.
    EXPECT_FALSE(DrawnArrow());
    EXPECT_FALSE(pointer_->errorless);
}

// The fixture sets PointedTarget only after AddComponent has returned, and no frame is run here,
// so cam must still be empty.
TEST_F(TargetPointerTest, TheArrowStartsWithoutACameraWhenStartedWithoutAMarker) {
    EXPECT_EQ(TargetPointer::Instance.Get(), pointer_.Get());
    EXPECT_FALSE(pointer_->cam) << "no marker at start: nothing looked up";
    EXPECT_FALSE(pointer_->errorless);
}

struct AngleCase {
    // An offset, not a point: the test adds it to (10, 20), so {-1, 1} stands for the point (9,
    // 21).
    glm::vec2 to;
    float angle;
};

class TargetPointerAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(TargetPointerAngleTest, TheAngleRunsFromTheFirstPointToTheSecond) {
    EXPECT_NEAR(TargetPointer::CalculateAngle(10, 20, 10 + GetParam().to.x, 20 + GetParam().to.y), GetParam().angle,
                1e-4f);
}

// The expected angles follow atan(y / x), plus 180 where x is negative, so they run from -90 up to
// just under 270: {-1, -1} gives 45 + 180 = 225, not -135. A caller that compares angles has to
// wrap them first, as Turn does above.
INSTANTIATE_TEST_SUITE_P(Angles, TargetPointerAngleTest,
                         ::testing::Values(AngleCase{{1, 0}, 0}, AngleCase{{1, 1}, 45}, AngleCase{{-1, 1}, 135},
                                           AngleCase{{-1, 0}, 180}, AngleCase{{-1, -1}, 225},
                                           AngleCase{{0, -1}, -90}, AngleCase{{0, 1}, 90}));

} // namespace
} // namespace Corvane
