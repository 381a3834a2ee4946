/*
 * Checks the minimap camera: how it follows the player from above and how its two zoom buttons
 * change the view size. The fixture runs a bare engine with just a player and a camera object
 * carrying the minimap. Following is tested by stepping a frame, while zooming acts at once on the
 * click.
 */
#include "game/world/minimap.h"

#include <ostream>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"

namespace Corvane {
namespace {

// The log sink is declared before the engine, so it is built first and destroyed last and can take
// messages for the engine's whole life.
class MinimapTest : public ::testing::Test {
protected:
    MinimapTest() {
        player_ = &engine_.CreateObject("Player").transform();
        engine::GameObject& cameraObject = engine_.CreateObject("MapCamera");
        cameraObject.transform().localPosition = {0, 120, 0};
        camera_ = &cameraObject.AddComponent<engine::Camera>();
        camera_->orthographic = true;
        minimap_ = &cameraObject.AddComponent<Minimap>();
        minimap_->player = player_;
    }

    engine::CapturingLogSink log_;
    engine::Engine engine_;
    engine::Ref<engine::Transform> player_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<Minimap> minimap_;
};

TEST_F(MinimapTest, HoversOverThePlayerAtItsOwnHeightTurningWithItsHeading) {
    player_->SetPosition({12, 3, -7});
    player_->SetEulerAngles({0, 135, 0});

    engine_.Step(0.02f);

    const engine::Transform& map = minimap_->transform();
    // x and z come from the player, while the height stays the camera's own 120, not 120 plus the
    // player's 3.
    EXPECT_EQ(map.position(), glm::vec3(12, 120, -7));
    EXPECT_NEAR(glm::dot(map.forward(), glm::vec3(0, -1, 0)), 1.0f, 1e-5f) << "looking straight down";
    EXPECT_NEAR(map.eulerAngles().y, 135, 1e-3);
}

struct ZoomCase {
    float start;
    bool zoomIn;
    float expected;
};

// Lets GoogleTest print a case readably, for example "33 in".
std::ostream& operator<<(std::ostream& out, const ZoomCase& c) {
    return out << c.start << (c.zoomIn ? " in" : " out");
}

class MinimapZoomTest : public MinimapTest, public ::testing::WithParamInterface<ZoomCase> {};

// The bound is tested before the step, not after: 33 is above 30, so it drops by 5 to 28, and 28
// is below 30, so it stays.
TEST_P(MinimapZoomTest, ZoomsInStepsOfFiveBetweenThirtyAndSeventy) {
    camera_->orthographicSize = GetParam().start;

    if (GetParam().zoomIn) minimap_->Click_ZoomIn();
    else minimap_->Click_ZoomOut();

    EXPECT_FLOAT_EQ(camera_->orthographicSize, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MinimapZoomTest,
                         ::testing::Values(ZoomCase{50, true, 45}, ZoomCase{50, false, 55}, ZoomCase{30, true, 30},
                                           ZoomCase{70, false, 70}, ZoomCase{65, false, 70},
                                           // An odd start steps once past the bound.
                                           ZoomCase{33, true, 28}, ZoomCase{28, true, 28}));

TEST_F(MinimapTest, WithoutACameraZoomingIsLoggedAndWithoutAPlayerItStays) {
    engine::GameObject& bare = engine_.CreateObject("Bare");
    bare.transform().localPosition = {1, 2, 3};
    // Neither a camera nor a player is given, so the click can only log, and the frame has nobody
    // to follow and leaves the object at (1, 2, 3).
    auto& lonely = bare.AddComponent<Minimap>();

    lonely.Click_ZoomIn();
    engine_.Step(0.02f);

    EXPECT_TRUE(log_.Contains("Minimap: no Camera on 'Bare' to zoom"));
    EXPECT_EQ(bare.transform().position(), glm::vec3(1, 2, 3));
}

} // namespace
} // namespace Corvane
