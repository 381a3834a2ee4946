/*
 * Drives a vehicle along waypoints in a small engine scene and checks gathering, reaching,
 * steering, tyre rolling, waypoint heights and the end of the chain. MakeVehicle comes first,
 * since the tyres hang under the vehicle it stores; options follow, and Gather steps the engine
 * until the vehicle drives. Tests then run a known number of frames and read the component's
 * fields and transforms. Many distances are set around the accuracy of 2: a nearer waypoint is
 * reached in one frame, a far one keeps the vehicle under way.
 */
#include "game/world/my_simple_wp_system.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace {

constexpr float kDt = 0.02f; // one physics step per frame

// A vehicle at the origin facing +z, and an optional chain of waypoints under
// a parent object. The vehicle starts running at the first frame.
class WaypointVehicleTest : public ::testing::Test {
protected:
    // Stores the vehicle in vehicle_, which AddTyres, Gather and Position dereference, so it has
    // to run before them. An empty chain leaves waypointsParentObj unset.
    MySimpleWpSystem& MakeVehicle(const std::vector<glm::vec3>& chain) {
        engine::GameObject& object = engine_.CreateObject("Vehicle");
        vehicle_ = &object.AddComponent<MySimpleWpSystem>();
        if (!chain.empty()) {
            engine::GameObject& parent = engine_.CreateObject("Waypoints");
            for (std::size_t i = 0; i < chain.size(); ++i) {
                engine::GameObject& point = engine_.CreateObject("Wp" + std::to_string(i), &parent.transform());
                point.transform().SetPosition(chain[i]);
            }
            vehicle_->waypointsParentObj = &parent;
        }
        return *vehicle_;
    }
    // Tyres under the vehicle, front ones first.
    void AddTyres() {
        auto tyre = [&](const char* name) -> engine::Transform* {
            return &engine_.CreateObject(name, &vehicle_->transform()).transform();
        };
        vehicle_->frontTyre1 = tyre("FrontLeft");
        vehicle_->frontTyre2 = tyre("FrontRight");
        vehicle_->rearTyre3 = tyre("RearLeft");
        vehicle_->rearTyre4 = tyre("RearRight");
        vehicle_->hasTires = true;
    }
    // A ground whose top is at y = 0.
    void AddGround() {
        engine::GameObject& ground = engine_.CreateObject("Ground");
        ground.transform().localPosition = {0, -0.5f, 0};
        ground.AddComponent<engine::BoxCollider>().size = {200, 1, 200};
    }
    void Frames(int count) {
        for (int n = 0; n < count; ++n) engine_.Step(kDt);
    }
    // Until the chain is gathered and the vehicle drives.
    void Gather() {
        // A chain of n waypoints needs n + 1 frames, one for each waypoint and one to set off, so
        // the cap of 20 suits chains of up to 19 and ends the loop if the vehicle never drives.
        for (int n = 0; n < 20 && !vehicle_->isMoving; ++n) engine_.Step(kDt);
        ASSERT_TRUE(vehicle_->isMoving);
    }
    glm::vec3 Position() const { return vehicle_->transform().position(); }
    // The steering angle of a front tyre, in (-180, 180].
    static float Steer(const engine::Transform& tyre) {
        // Euler angles may come back as 0 to 360, which would make a left lock of -50 read 310;
        // taking off 360 restores the sign.
        const float yaw = tyre.localEulerAngles().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }

    engine::CapturingLogSink log_;
    engine::Engine engine_;
    engine::Ref<MySimpleWpSystem> vehicle_;
};

// --- gathering and reaching -----------------------------------------------------------

TEST_F(WaypointVehicleTest, GathersOneWaypointPerFrameAndDrivesOnlyOnceAllAreIn) {
    MySimpleWpSystem& vehicle = MakeVehicle({{0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {5, 0, -5}, {0, 0, -3}});

    for (std::size_t frame = 1; frame <= 5; ++frame) {
        engine_.Step(kDt);
        EXPECT_EQ(vehicle.waypoints.size(), frame);
        EXPECT_FALSE(vehicle.isMoving) << "frame " << frame;
    }
    engine_.Step(kDt);

    EXPECT_TRUE(vehicle.isMoving);
    EXPECT_TRUE(vehicle.wayPointsAreAssigned);
    EXPECT_EQ(vehicle.count, 5);
    EXPECT_EQ(vehicle.wayPointsAndEvents_.size(), 5u);
    EXPECT_EQ(vehicle.currentWayPoint, 0);
    EXPECT_TRUE(vehicle.loopedWaypoints) << "no end mode set: it loops";
    EXPECT_EQ(vehicle.instruction01, "better if you set accuracy as 2");
}

struct ReachCase {
    float distance;
    bool reached;
};

std::ostream& operator<<(std::ostream& out, const ReachCase& c) { return out << c.distance; }

class WaypointReachTest : public WaypointVehicleTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(WaypointReachTest, AWaypointCountsAsReachedStrictlyWithinTheAccuracy) {
    // The vehicle creeps 1/150 unit a step at the default speed, towards the waypoint.
    MySimpleWpSystem& vehicle = MakeVehicle({{0, 0, GetParam().distance + 1.0f / 150}, {0, 0, 40}});
    Gather();
    // The vehicle is halted, put back at the origin and started again, so the single step below
    // begins at a known spot: with 1.99 it starts 1.99667 from the waypoint and ends 1.99 from it.
    vehicle.isMoving = false;
    vehicle.transform().SetPosition({0, 0, 0});
    vehicle.isMoving = true;

    engine_.Step(kDt);

    EXPECT_NEAR(vehicle.distanceBetweenObjects, GetParam().distance, 1e-4);
    // The distance still belongs to the waypoint just tested: for 1.99 the index has moved on to
    // 1, yet the measured value is not the 40 or so to the next one.
    EXPECT_EQ(vehicle.currentWayPoint, GetParam().reached ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, WaypointReachTest,
                         ::testing::Values(ReachCase{1.99f, true}, ReachCase{2.01f, false}, ReachCase{0.5f, true},
                                           ReachCase{6, false}));

TEST_F(WaypointVehicleTest, ByTranslateAtTheDefaultSpeedMovesAThirdOfAUnitASecond) {
    // At 100 units the waypoint stays out of reach and dead ahead, so the travel is a straight
    // line: 150 frames of 1/150 unit make 1.
    MySimpleWpSystem& vehicle = MakeVehicle({{0, 0, 100}});
    AddTyres();
    Gather();
    const glm::vec3 start = Position();
    const glm::quat rearStart = vehicle.rearTyre3->localRotation;

    Frames(150); // 3 s

    EXPECT_NEAR(glm::length(Position() - start), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(vehicle.tyreRotationSpeed, 1);
    // 150 steps of 1 degree about x.
    const glm::quat expected = rearStart * engine::QuaternionFromEuler({150, 0, 0});
    // A quaternion and its negative are the same rotation, so the dot product is taken without its
    // sign; 1 means equal.
    EXPECT_NEAR(std::abs(glm::dot(vehicle.rearTyre3->localRotation, expected)), 1.0f, 1e-4f);
}

TEST_F(WaypointVehicleTest, ByForcePushesTheRigidBodyWithItsOwnMassAndDamping) {
    MySimpleWpSystem& vehicle = MakeVehicle({{0, 0, 100}});
    vehicle.movingBehaviourType = movingBehaviour::byForce;
    vehicle.gameObject().AddComponent<engine::BoxCollider>();
    auto& body = vehicle.gameObject().AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    Gather();

    Frames(50);

    // 80 N on 80 kg: about 1 m/s each second, less the damping.
    EXPECT_FLOAT_EQ(body.mass, 80);
    // With an acceleration of 1 and a damping of 0.2, the speed after t seconds is about 5 * (1 -
    // exp(-0.2 t)): 0.91 after the 50 frames, having covered some 0.47 units. The bounds below
    // leave room around both.
    EXPECT_FLOAT_EQ(body.drag, 0.2f);
    EXPECT_GT(Position().z, 0.3f);
    EXPECT_GT(vehicle.movingVelocity.z, 0.7f);
    EXPECT_LT(vehicle.movingVelocity.z, 1.0f);
    EXPECT_NEAR(vehicle.movingVelocity.x, 0.0f, 1e-3f);
}

TEST_F(WaypointVehicleTest, AWaypointGoneFromTheSceneLeavesTheVehicleGoingStraightOn) {
    MySimpleWpSystem& vehicle = MakeVehicle({{5, 0, 5}, {0, 0, 40}});
    Gather();
    Frames(1);
    EXPECT_GT(vehicle.distanceBetweenObjects, 2.0f);
    engine::Destroy(vehicle.waypoints[0]->gameObject());
    // The destroyed object goes at the end of this frame, so the distance and heading noted next
    // are the last ones it had a part in.
    Frames(1);
    const float distanceAtTheEnd = vehicle.distanceBetweenObjects;
    const glm::quat heading = vehicle.transform().rotation();
    const glm::vec3 from = Position();

    Frames(100);

    EXPECT_EQ(vehicle.currentWayPoint, 0);
    EXPECT_FLOAT_EQ(vehicle.distanceBetweenObjects, distanceAtTheEnd) << "no longer measured";
    EXPECT_NEAR(std::abs(glm::dot(vehicle.transform().rotation(), heading)), 1.0f, 1e-6f);
    // Both are unit vectors: the direction travelled and the nose, which is +z turned by the
    // heading. A dot product of 1 means the vehicle drove where it points.
    EXPECT_NEAR(glm::dot(glm::normalize(Position() - from), heading * glm::vec3(0, 0, 1)), 1.0f, 1e-4f);
}

// --- the end of the chain ------------------------------------------------------------------

TEST_F(WaypointVehicleTest, StoppingWinsOverLoopingAndTheTyresStopWithTheVehicle) {
    // Both waypoints lie within 2 of the start, so each is reached in a frame of its own. The
    // third frame shows that the vehicle does not set off again.
    MySimpleWpSystem& vehicle = MakeVehicle({{0, 0, 1}, {0, 0, 1.5f}});
    AddTyres();
    vehicle.stopAtDestinPoint = true;
    vehicle.loopedWaypoints = true;
    Gather();

    Frames(3);

    EXPECT_FALSE(vehicle.isMoving);
    EXPECT_FALSE(vehicle.hasTires);
    EXPECT_EQ(vehicle.currentWayPoint, 0);
}

TEST_F(WaypointVehicleTest, ALoopingVehicleHeadsForWaypointZeroAgain) {
    MySimpleWpSystem& vehicle = MakeVehicle({{0, 0, 1}, {0, 0, 1.5f}});
    vehicle.resetToInitialPosition = true;
    vehicle.loopedWaypoints = true;
    Gather();

    Frames(2); // waypoint 0, then 1, the end

    EXPECT_TRUE(vehicle.isMoving);
    EXPECT_TRUE(vehicle.gameObject().activeSelf());
    EXPECT_FALSE(vehicle.resetToInitialPosition) << "looping wins over a reset";
    EXPECT_EQ(vehicle.currentWayPoint, 0);
    // Waypoint 0 is still under 1 unit away, because two frames moved the vehicle by about 0.013,
    // so one more frame reaches it again.
    Frames(1);
    EXPECT_EQ(vehicle.currentWayPoint, 1) << "round again";
}

TEST_F(WaypointVehicleTest, AResetVehicleVanishesAtTheEndAndRestartsAtWaypointZeroASecondLater) {
    MySimpleWpSystem& vehicle = MakeVehicle({{0, 0, 1}, {0, 0, 1.5f}, {0, 0, 1.8f}});
    vehicle.resetToInitialPosition = true;
    vehicle.callMyMethod = true;
    std::vector<std::string> events;
    Gather();
    // The turn marks waypoint 0, so that the yaw of 90 checked after the restart can be told from
    // the vehicle's first heading of 0.
    vehicle.waypoints[0]->SetRotation(engine::QuaternionFromEuler({0, 90, 0}));
    // Listeners go in after Gather, when there is an entry for every waypoint. The index is
    // captured by value, as the loop has ended by the time events fire.
    for (std::size_t i = 0; i < vehicle.wayPointsAndEvents_.size(); ++i)
        vehicle.wayPointsAndEvents_[i].myEvent_.AddListener([&events, i] { events.push_back("wp" + std::to_string(i)); });

    Frames(2); // reaches 0 and 1 on the way
    // The event raised is the one of the waypoint headed for next: reaching 0 raises wp1, reaching
    // 1 raises wp2, and reaching the last wraps round to wp0.
    EXPECT_EQ(events, (std::vector<std::string>{"wp1", "wp2"}));
    Frames(1); // the last one
    EXPECT_FALSE(vehicle.gameObject().activeSelf());
    EXPECT_EQ(events.back(), "wp0");
    EXPECT_FALSE(vehicle.resetToInitialPosition);

    // 49 frames are 0.98 s; the fiftieth completes the second.
    Frames(49);
    EXPECT_FALSE(vehicle.gameObject().activeSelf());
    Frames(1);
    ASSERT_TRUE(vehicle.gameObject().activeSelf());
    EXPECT_TRUE(vehicle.resetToInitialPosition);
    EXPECT_NEAR(vehicle.transform().eulerAngles().y, 90, 1e-3);
    events.clear();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"wp1"}));
}

TEST_F(WaypointVehicleTest, AChainSetInTheSceneWaitsForTheStartAndDrivesItWhole) {
    // No waypoint parent: the vehicle still knows the chain's length.
    MySimpleWpSystem& vehicle = MakeVehicle({});
    for (const glm::vec3 position : {glm::vec3(0, 0, 1), glm::vec3(0, 0, 1.5f), glm::vec3(0, 0, 20)}) {
        engine::GameObject& point = engine_.CreateObject("Point");
        point.transform().SetPosition(position);
        vehicle.waypoints.emplace_back(&point.transform());
    }
    Frames(5);
    EXPECT_FALSE(vehicle.isMoving);
    EXPECT_EQ(vehicle.count, 3);

    vehicle.StartMovingVehicle();
    Frames(2);

    EXPECT_EQ(vehicle.currentWayPoint, 2) << "past waypoints 0 and 1, on to the far one";
}

// --- steering ----------------------------------------------------------------------------------

TEST_F(WaypointVehicleTest, TheFrontTyresSteerOverASecondAndStraightenOverAnother) {
    // 20 degrees right of the nose, far away; the vehicle itself does not turn.
    const float rad = glm::radians(20.0f);
    // The waypoint is at about (34.2, 0, 94.0). With neither turn nor travel the bearing stays at
    // 20 degrees, so the steering target does not change under the test.
    MySimpleWpSystem& vehicle = MakeVehicle({{100 * std::sin(rad), 0, 100 * std::cos(rad)}});
    AddTyres();
    vehicle.turnSpeed = 0;
    vehicle.speed = 0;           // standing: the front tyres do not roll
    vehicle.rotateTires = false; // and the rear ones do not spin, so the steering reads back cleanly
    vehicle.tyreRotationSpeed = 0;
    Gather();
    const engine::Transform& front = *vehicle.frontTyre2;

    // The tyres go from 0 to 50 degrees in 50 frames, about 1 degree a frame, and a bearing of 20
    // still ends in full lock. The tolerance of 1.5 allows for a frame either way.
    Frames(25);
    EXPECT_NEAR(Steer(front), 25, 1.5f);
    Frames(25);
    EXPECT_NEAR(Steer(front), 50, 1e-3f);
    Frames(10);
    EXPECT_NEAR(Steer(front), 50, 1e-3f) << "held at full lock";

    // With the waypoint moved dead ahead there is nothing to steer for, so the tyres come back at
    // the same rate: 25 degrees after 25 frames, 0 after 50.
    vehicle.waypoints[0]->SetPosition(Position() + glm::vec3(0, 0, 100));
    Frames(25);
    EXPECT_NEAR(Steer(front), 25, 1.5f);
    Frames(25);
    EXPECT_NEAR(Steer(front), 0, 1e-3f);
}

// Both front tyres steer and roll alike, with no lean: once a lean crept in
// from the rotation's z component, read as degrees, it fed back every step.
TEST_F(WaypointVehicleTest, BothFrontTyresTakeTheSamePoseWithNoLean) {
    const float rad = glm::radians(20.0f);
    MySimpleWpSystem& vehicle = MakeVehicle({{100 * std::sin(rad), 0, 100 * std::cos(rad)}});
    AddTyres();
    vehicle.turnSpeed = 0;
    Gather();
    // Only the left tyre gets the lean; if any of it carried over, the two rotations would differ
    // in the very first frame.
    vehicle.frontTyre1->SetLocalEulerAngles({0, 0, 30}); // a lean from before
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        const glm::quat left = vehicle.frontTyre1->localRotation;
        const glm::quat right = vehicle.frontTyre2->localRotation;
        ASSERT_NEAR(std::abs(glm::dot(left, right)), 1.0f, 1e-5f) << "frame " << frame;
    }
    // Spin and steer keep the axle level; a lean tips it.
    const glm::vec3 axle = vehicle.frontTyre1->localRotation * glm::vec3(1, 0, 0);
    // An untouched lean of 30 degrees would read sin 30 = 0.5 here.
    EXPECT_NEAR(axle.y, 0, 1e-4f) << "no lean to the side";
}

struct RollCase {
    const char* name;
    movingBehaviour moving;
    float speed;
};
void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }

class WaypointRollTest : public WaypointVehicleTest, public ::testing::WithParamInterface<RollCase> {};

// The front tyres roll as far as the vehicle goes: one radian per radius.
TEST_P(WaypointRollTest, TheFrontTyresRollByTheDistanceTravelled) {
    const RollCase& c = GetParam();
    MySimpleWpSystem& vehicle = MakeVehicle({{0, 0, 500}});
    AddTyres();
    vehicle.movingBehaviourType = c.moving;
    vehicle.speed = c.speed;
    // At this radius one unit travelled is 1 / 0.25 = 4 radians, about 229 degrees of roll.
    vehicle.tyreRadius = 0.25f;
    if (c.moving == movingBehaviour::byForce) {
        auto& body = vehicle.gameObject().AddComponent<engine::Rigidbody>();
        body.useGravity = false;
        vehicle.rb = &body;
    }
    Gather();
    Frames(1);
    const glm::vec3 from = Position();
    const float rollFrom = vehicle.frontTiresRotation;

    Frames(149);
    const glm::vec3 before = Position();
    Frames(1);
    const float travelled = glm::length(Position() - from);
    // The roll is kept within one turn, so the expected value wraps too: 2 units make 8 radians or
    // 458.4 degrees, which read 98.4 when the roll began at 0.
    const float expected = std::fmod(rollFrom + glm::degrees(travelled / 0.25f), 360.0f);
    // A pushed body moves in the physics step after the tyres took their roll;
    // both ends of the drive lag by one step, which only an accelerating body notices.
    const float lag = c.moving == movingBehaviour::byForce ? glm::degrees(glm::length(Position() - before) / 0.25f) : 0;
    // The allowance for a pushed body is the roll of its last step, so 0.01 unit there gives about
    // 2.3 degrees; a translated vehicle has just the 0.05.
    EXPECT_NEAR(vehicle.frontTiresRotation, expected, lag + 0.05f) << "travelled " << travelled;
    EXPECT_GE(vehicle.frontTiresRotation, 0);
    EXPECT_LT(vehicle.frontTiresRotation, 360);
    if (c.speed == 0) {
        EXPECT_EQ(vehicle.frontTiresRotation, rollFrom) << "standing still, no roll";
    } else {
        EXPECT_GT(travelled, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Drives, WaypointRollTest,
                         ::testing::Values(RollCase{"Standing", movingBehaviour::byTranslate, 0},
                                           RollCase{"ByTranslate", movingBehaviour::byTranslate, 2},
                                           RollCase{"ByTranslateFast", movingBehaviour::byTranslate, 30},
                                           RollCase{"ByForce", movingBehaviour::byForce, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaypointVehicleTest, AWaypointToTheLeftSteersTheOtherWay) {
    MySimpleWpSystem& vehicle = MakeVehicle({{-60, 0, 60}});
    AddTyres();
    vehicle.turnSpeed = 0;
    vehicle.speed = 0;
    vehicle.rotateTires = false;
    vehicle.tyreRotationSpeed = 0;
    Gather();

    Frames(50);

    EXPECT_NEAR(Steer(*vehicle.frontTyre1), -50, 1e-3f);
}

TEST_F(WaypointVehicleTest, TheTurnSpeedFollowsTheSpeedWhenAskedTo) {
    // An empty chain will do, as the turn speed is set in the first frame without a waypoint. 0.08
    // goes with the default speed.
    MySimpleWpSystem& vehicle = MakeVehicle({});
    vehicle.autoSetTurnSpeed = true;

    Frames(1);

    EXPECT_FLOAT_EQ(vehicle.turnSpeed, 0.08f);
}

TEST_F(WaypointVehicleTest, TheVehicleTurnsTowardsItsWaypoint) {
    MySimpleWpSystem& vehicle = MakeVehicle({{30, 0, 0}});
    vehicle.speed = 12;
    vehicle.turnSpeed = 2;
    Gather();

    Frames(200);

    // The waypoint is a right-angle turn away, along +x. A forward x over 0.99 puts the nose
    // within about 8 degrees of that axis.
    EXPECT_GT(vehicle.transform().forward().x, 0.99f);
}

// --- waypoint heights ------------------------------------------------------------------------

TEST_F(WaypointVehicleTest, EachRoadPassSinksAFloatingWaypointOneStep) {
    AddGround();
    MySimpleWpSystem& vehicle = MakeVehicle({{0, 1, 30}, {10, 0.2f, 30}});
    Gather();
    vehicle.setWpAcordingToRoad = true;

    // Ten frames leave time for the overlapping passes to end. Each lowers a floating waypoint by
    // 0.1, so three take it from 1 to 0.7.
    Frames(10);

    EXPECT_FALSE(vehicle.setWpAcordingToRoad);
    // A pass takes a frame a waypoint; three had begun, one a step, before the first ended.
    EXPECT_NEAR(vehicle.waypoints[0]->position().y, 0.7f, 1e-5f);
    EXPECT_FLOAT_EQ(vehicle.waypoints[1]->position().y, 0.2f) << "the road is within reach below it";
}

TEST_F(WaypointVehicleTest, PassesAskedForAgainBringAWaypointDownToTheRoad) {
    AddGround();
    MySimpleWpSystem& vehicle = MakeVehicle({{0, 1, 30}, {10, 0.2f, 30}});
    Gather();

    for (int n = 0; n < 200; ++n) {
        if (!vehicle.setWpAcordingToRoad) vehicle.setWpAcordingToRoad = true;
        engine_.Step(kDt);
    }

    const float sunk = vehicle.waypoints[0]->position().y;
    // In steps of 0.1 the waypoint goes 1, 0.9 and so on down to 0.3 or 0.2, where the road comes
    // within reach; both bounds leave room for rounding.
    EXPECT_LE(sunk, 0.31f);
    EXPECT_GT(sunk, 0.15f);
}

TEST_F(WaypointVehicleTest, AllWaypointsCanBeSetToTheFixedHeight) {
    MySimpleWpSystem& vehicle = MakeVehicle({{0, 4, 30}, {10, -2, 30}});
    vehicle._setHightOfAllWayPointsFromGround = true;
    vehicle.setHightOfWayPointsFromGround = 0.5f;
    Gather();

    for (const auto& waypoint : vehicle.waypoints) EXPECT_FLOAT_EQ(waypoint->position().y, 0.5f);
    EXPECT_FLOAT_EQ(vehicle.waypoints[1]->position().x, 10);
}

// --- scene entry points ----------------------------------------------------------------------

TEST_F(WaypointVehicleTest, AssignEventsBindsEachEntryToItsWaypointOnce) {
    MySimpleWpSystem& vehicle = MakeVehicle({{0, 0, 30}, {10, 0, 30}});
    Gather();

    vehicle.AssignEvents();
    vehicle.AssignEvents();

    // The 2 in the text is the number of waypoints, the other 2 the number of calls.
    EXPECT_EQ(log_.Count("Total Wp and Events 2"), 2);
    EXPECT_EQ(vehicle.wayPointsAndEvents_[1].waypoint.Get(), vehicle.waypoints[1].Get());
    EXPECT_TRUE(vehicle.eventsAreAssigned);

    vehicle.SimplePrint();
    EXPECT_TRUE(log_.Contains("Simple print"));
}

TEST_F(WaypointVehicleTest, ACallbackAtAWaypointRunsOnlyWhenEventsAreOn) {
    MySimpleWpSystem& vehicle = MakeVehicle({});
    int calls = 0;

    vehicle.MyMethodAtDesiredWp([&calls] { ++calls; });
    vehicle.callMyMethod = true;
    vehicle.MyMethodAtDesiredWp([&calls] { ++calls; });

    EXPECT_EQ(calls, 1);
}

} // namespace
