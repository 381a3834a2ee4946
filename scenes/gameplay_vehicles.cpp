#include "scenes/gameplay_vehicles.h"

#include <cstddef>
#include <iterator>
#include <string>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "game/world/my_simple_wp_system.h"
#include "scenes/look.h"
#include "scenes/models/models.h"

namespace {

using engine::GameObject;

// The service road inside the outer walls, around the stages, driven clockwise
// seen from above.
constexpr glm::vec3 kRing[] = {{50, 0, 35}, {50, 0, -35}, {-50, 0, -35}, {-50, 0, 35}};
constexpr float kCarSpeed = 12; // 2 units a second when sliding
constexpr float kWheelHeight = model::kCartWheelRadius; // the axles ride this high over the road
// Level with the waypoints, which are lifted to the axles' height: it drives level.
constexpr glm::vec3 kCarStart = {0, kWheelHeight, 35};
constexpr glm::vec3 kCartSize = {1.45f, 1.9f, 2.6f};

} // namespace

void BuildVehicles(engine::Scene& scene) {
    GameObject& ring = scene.CreateObject("Waypoints_ServiceRoad");
    for (std::size_t i = 0; i < std::size(kRing); ++i)
        scene.CreateObject("Waypoint " + std::to_string(i), &ring.transform()).transform().localPosition = kRing[i];

    // A visual: no collider, so it never shoves the player about.
    GameObject& car = scene.CreateObject("Service Cart");
    car.transform().localPosition = kCarStart;
    car.transform().SetLocalEulerAngles({0, 90, 0});
    SetModel(car, model::kCart, kCartSize, {0.95f, 0.95f, 0.9f, 1});
    auto& driver = car.AddComponent<MySimpleWpSystem>();
    driver.waypointsParentObj = &ring;
    driver.speed = kCarSpeed;
    driver.autoSetTurnSpeed = true;
    driver._setHightOfAllWayPointsFromGround = true;
    driver.setHightOfWayPointsFromGround = kWheelHeight;
    driver.hasTires = true;
    driver.tyreRadius = kWheelHeight; // the wheels stand on the road
    auto tyre = [&](const char* name, glm::vec3 offset) {
        GameObject& wheel = scene.CreateObject(name, &car.transform());
        wheel.transform().localPosition = offset;
        SetModel(wheel, model::kCartWheel, glm::vec3(2 * kWheelHeight), look::kBlack);
        return &wheel.transform();
    };
    // On the axles, which are the cart's own height.
    driver.frontTyre1 = tyre("Tyre Front Left", {-0.7f, 0, 0.9f});
    driver.frontTyre2 = tyre("Tyre Front Right", {0.7f, 0, 0.9f});
    driver.rearTyre3 = tyre("Tyre Rear Left", {-0.7f, 0, -0.9f});
    driver.rearTyre4 = tyre("Tyre Rear Right", {0.7f, 0, -0.9f});
}
