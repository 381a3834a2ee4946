#pragma once
// Drives a scene object, usually a vehicle with four tyres, along a chain of
// waypoints: gathered from the children of a parent one per frame, optionally
// lowered onto the road or set to a fixed height. Every physics step it pushes
// or slides the vehicle forward, turns it towards the current waypoint, moves
// on within `accuracy`, and at the end of the chain stops, loops or hides for
// a second and restarts. It is configured entirely in the scene.

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene_event.h"
#include "engine/transform.h"

enum class movingBehaviour { byForce = 0, byTranslate = 1 };

// The local axis about which the rear tyres spin.
enum class tiresRotationAxes { rotationAtX = 0, rotationAtY = 1, rotationAtZ = 2 };

using callMyDefinedMethod = std::function<void()>;

// The event of one waypoint; entry i belongs to waypoint i.
struct WpSystem_ {
    engine::SceneEvent myEvent_;
    engine::Ref<engine::Transform> waypoint;
};

class MySimpleWpSystem final : public engine::Behaviour {
public:
    movingBehaviour movingBehaviourType = movingBehaviour::byTranslate;
    tiresRotationAxes tiresRotation = tiresRotationAxes::rotationAtX;
    callMyDefinedMethod method; // the callback made for the last reached waypoint
    // The last downward ray of the road pass. Its collider is only ever tested
    // for null, right after the cast or in the pass that follows.
    engine::RaycastHit hitDown;
    engine::Ref<engine::GameObject> waypointsParentObj;
    std::vector<engine::Ref<engine::Transform>> waypoints;
    std::vector<WpSystem_> wayPointsAndEvents_;
    engine::Ref<engine::Transform> frontTyre1, frontTyre2; // spin and steer
    engine::Ref<engine::Transform> rearTyre3, rearTyre4;   // spin only
    float speed = 2;
    float turnSpeed = 1;
    std::string instruction01 = "better if you set accuracy as 2";
    float accuracy = 2; // reach distance to a waypoint
    float setHightOfWayPointsFromGround = 0.3f; // the road pass's ray length, and the fixed waypoint height
    int count = 0; // waypoints in the chain, for the end test
    float distanceBetweenObjects = 0;
    int currentWayPoint = 0;
    int totalChildOFWaypoints = 0;
    bool setWpAcordingToRoad = false;
    bool hasTires = false;
    bool rotateTires = true;
    bool isMoving = false;
    bool _setHightOfAllWayPointsFromGround = false;
    bool autoSetTurnSpeed = false;
    bool resetToInitialPosition = false;
    bool stopAtDestinPoint = false;
    bool loopedWaypoints = false;
    bool callMyMethod = false;
    bool wayPointsAreAssigned = false;
    bool eventsAreAssigned = false;
    float turnLerp = 0;      // steering progress, 0 to 1
    float resetTurnLerp = 0; // straightening progress, 0 to 1
    float upDatedTurn = 0;   // last steering angle, degrees
    float frontTiresRotation = 0; // roll of the front tyres, degrees in [0, 360)
    float tyreRadius = 0.3f;      // (scene) the front tyres roll one radian per this distance
    glm::vec3 movingVelocity = {0, 0, 0};
    float tyreRotationSpeed = 10; // degrees per physics step
    engine::Ref<engine::Rigidbody> rb;

    void StartMovingVehicle() { isMoving = true; }
    void StopProcess() { setWpAcordingToRoad = false; }
    void AssignEvents();
    void MyMethodAtDesiredWp(const callMyDefinedMethod& call);
    void SimplePrint();
    void ResetInitialPosition();

    void Start() override;
    void FixedUpdate() override;
    const engine::MessageTable& Messages() const override;

private:
    engine::Routine AssignWayPoints();
    engine::Routine SetDistanceBtwn_WPAndRoads();
    void VehicleMove();
    void RotateTyres();
    void TurnTires();
    void SetHightOfAllwpFromGround();
    void SetMaxHightOfAllWaPoints(int index);
    engine::Transform* CurrentWaypoint() const;
    // The front tyres' roll for the distance the vehicle went since the last step.
    void RollFrontTyres();

    glm::vec3 rolledFrom_{0};
    bool rolling_ = false; // rolledFrom_ holds the last step's position
};
