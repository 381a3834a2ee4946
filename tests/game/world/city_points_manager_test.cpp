/*
 * Draws spawn points, targets and doors at random from a small city and checks the range of the
 * results and the handling of unusable lists. The fixture loads three points in a row along X and
 * hands the manager a different selection for each list, so a draw from the wrong list can be told
 * apart.
 */
#include "game/world/city_points_manager.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/random.h"
#include "tests/engine/test_scene_fixture.h"

namespace Corvane {
namespace {

class CityPointsManagerTest : public engine::test::SceneFixture {
protected:
    CityPointsManagerTest() {
        // A fixed seed makes the draws repeat from run to run; the tests that wait for every entry
        // or every side to turn up rely on that.
        engine::Random::Seed(3);
        LoadNow("City", [this](engine::Scene& scene) {
            auto& points = scene.CreateObject("CityPointsManager").AddComponent<CityPointsManager>();
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& point = scene.CreateObject("Point " + std::to_string(i));
                point.transform().localPosition = {10.0f * static_cast<float>(i), 2, -4};
                points_.push_back(&point.transform());
            }
            points.TargetPoints = points_;
            points.Doors = {points_[1], points_[2]};
            points.SpawnPoints = {points_[2]};
        });
    }
    CityPointsManager& points() { return *CityPointsManager::Instance; }
    std::vector<engine::Ref<engine::Transform>> points_;
};

TEST_F(CityPointsManagerTest, ASpawnPointIsScatteredByUpToOneAndAHalfAlongXAndZ) {
    bool left = false, right = false, near = false, far = false;
    for (int n = 0; n < 400; ++n) {
        const std::optional<glm::vec3> at = points().GetRandomSpawnPoint();
        ASSERT_TRUE(at);
        // The one spawn point is Point 2, at X = 10 * 2 = 20. What is left after subtracting it is
        // the scatter.
        const glm::vec3 offset = *at - glm::vec3(20, 2, -4);
        EXPECT_LE(std::abs(offset.x), 1.5f);
        EXPECT_LE(std::abs(offset.z), 1.5f);
        EXPECT_EQ(offset.y, 0);
        // Each flag needs at least one draw beyond 1.2 on its side, so a scatter that is too
        // narrow or leans one way fails even though it keeps within 1.5.
        left |= offset.x < -1.2f;
        right |= offset.x > 1.2f;
        near |= offset.z < -1.2f;
        far |= offset.z > 1.2f;
    }
    EXPECT_TRUE(left && right && near && far);
}

TEST_F(CityPointsManagerTest, TargetsAndDoorsAreDrawnFromEveryEntry) {
    std::set<engine::Transform*> targets, doors;
    for (int n = 0; n < 200; ++n) {
        targets.insert(points().GetRandomTargetPoint());
        doors.insert(points().GetRandomDoor());
    }
    // Comparing whole sets checks both directions: each listed point came up within 200 draws, and
    // nothing else did, such as Point 0 among the doors.
    EXPECT_EQ(targets, (std::set<engine::Transform*>{points_[0].Get(), points_[1].Get(), points_[2].Get()}));
    EXPECT_EQ(doors, (std::set<engine::Transform*>{points_[1].Get(), points_[2].Get()}));
}

TEST_F(CityPointsManagerTest, AnEmptyListOrAMissingPointIsLoggedAndGivesNone) {
    points().SpawnPoints.clear();
    EXPECT_FALSE(points().GetRandomSpawnPoint());
    ExpectError("SpawnPoints is empty");
    // The list has one entry but it refers to nothing, so the draw yields null and the log names
    // its index, 0.
    points().Doors = {engine::Ref<engine::Transform>()};
    EXPECT_EQ(points().GetRandomDoor(), nullptr);
    ExpectError("Doors 0 is missing");
}

} // namespace
} // namespace Corvane
