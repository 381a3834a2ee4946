#include "scenes/gameplay_vehicles.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "game/world/my_simple_wp_system.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

class GamePlayVehiclesTest : public GamePlaySceneFixture {
protected:
    GamePlayVehiclesTest() { engine_.LoadSceneNow("GamePlay"); }
    MySimpleWpSystem& Cart() {
        engine::GameObject* cart = engine_.FindActive("Service Cart");
        EXPECT_NE(cart, nullptr);
        return *cart->GetComponent<MySimpleWpSystem>();
    }
};

TEST_F(GamePlayVehiclesTest, TheServiceCartDrivesRoundItsRingAtWheelHeight) {
    MySimpleWpSystem& cart = Cart();
    const glm::vec3 start = cart.transform().position();

    // The first corner is 50 units off at 2 units a second, and the cart turns as it goes.
    bool turnedTheFirstCorner = false;
    for (int frame = 0; frame < 60 * 50 && !turnedTheFirstCorner; ++frame) {
        engine_.Step(kDt);
        turnedTheFirstCorner = cart.currentWayPoint == 1;
    }

    EXPECT_TRUE(turnedTheFirstCorner);
    EXPECT_EQ(cart.count, 4);
    EXPECT_TRUE(cart.loopedWaypoints);
    EXPECT_FLOAT_EQ(cart.turnSpeed, 12.0f / 25);
    for (const auto& waypoint : cart.waypoints) EXPECT_FLOAT_EQ(waypoint->position().y, 0.3f);
    EXPECT_GT(glm::length(cart.transform().position() - start), 40.0f);
    // The first task's marker is the one error line the gameplay start writes.
    EXPECT_TRUE(log_.TextsAtLevel(engine::LogLevel::Error).empty());
}

} // namespace
