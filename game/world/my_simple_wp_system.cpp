/*
 * Gathers a chain of waypoints and drives one object along it in the physics step. Start prepares
 * the body and launches AssignWayPoints, which sets isMoving once it has collected the parent's
 * children; a chain set in the scene waits for StartMovingVehicle instead. From then on
 * FixedUpdate calls VehicleMove, which pushes, turns, steers the front tyres and advances
 * currentWayPoint, and after it RotateTyres for the rear pair. The end of the chain is judged by
 * count, not by the size of the list, so the two have to agree.
 */
#include "game/world/my_simple_wp_system.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/log.h"
#include "engine/ray.h"
#include "engine/time.h"

namespace {

constexpr float kLinearDamping = 0.2f;
constexpr float kMass = 80;
constexpr float kForceScale = 2000;
constexpr float kTranslateDivisor = 6;
constexpr float kSinkStep = 0.1f;
constexpr float kTurnSpeedDivisor = 25;
constexpr float kSteerThreshold = 15; // degrees off the nose before the tyres steer
constexpr float kSteerAngle = 50;
constexpr float kResetDelaySeconds = 1;
const glm::vec3 kWorldUp = {0, 1, 0};

// The angle from `from` to `to` about `axis`, in degrees; positive when
// turning `from` onto `to` goes clockwise seen from above `axis`.
float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    // Near-zero vectors have no direction and count as angle 0. The clamp stops a cosine rounded
    // just past 1 from making acos return NaN.
    const float root = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    const float unsignedAngle =
        root < 1e-15f ? 0.0f : glm::degrees(std::acos(std::clamp(glm::dot(from, to) / root, -1.0f, 1.0f)));
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -unsignedAngle : unsignedAngle;
}

// A value outside the enum also spins about x, through the return after the switch.
glm::vec3 SpinAxis(tiresRotationAxes axis, float degrees) {
    switch (axis) {
    case tiresRotationAxes::rotationAtY: return {0, degrees, 0};
    case tiresRotationAxes::rotationAtZ: return {0, 0, degrees};
    case tiresRotationAxes::rotationAtX: break;
    }
    return {degrees, 0, 0};
}

} // namespace

// The table is static, so it is built on the first call and shared by all vehicles. VehicleMove
// passes the name ResetInitialPosition to Invoke as text, so a rename has to cover both places.
const engine::MessageTable& MySimpleWpSystem::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::Of<MySimpleWpSystem>({
        {"StartMovingVehicle", &MySimpleWpSystem::StartMovingVehicle},
        {"StopProcess", &MySimpleWpSystem::StopProcess},
        {"AssignEvents", &MySimpleWpSystem::AssignEvents},
        {"SimplePrint", &MySimpleWpSystem::SimplePrint},
        {"ResetInitialPosition", &MySimpleWpSystem::ResetInitialPosition},
    });
    return table;
}

void MySimpleWpSystem::Start() {
    // With no Rigidbody on this object, an rb set in the scene stays as it is, and its drag and
    // mass are not touched.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        rb = body;
        body->drag = kLinearDamping;
        body->mass = kMass;
    }
    if (!waypoints.empty()) {
        wayPointsAreAssigned = true;
        // A chain set in the scene is complete as it stands; without this a
        // vehicle whose scene gives no waypoint parent would count every
        // reach as the end of a chain of none and never get past waypoint 0.
        count = static_cast<int>(waypoints.size());
    }
    if (waypointsParentObj) {
        // Set before the routine starts, because AssignWayPoints compares against it to recognise
        // the last child.
        totalChildOFWaypoints = static_cast<int>(waypointsParentObj->transform().childCount());
        StartRoutine(AssignWayPoints());
    }
    instruction01 = "better if you set accuracy as 2";
    // Makes sure one of the end-of-chain branches in VehicleMove applies; with no choice made, the
    // vehicle loops.
    if (!stopAtDestinPoint && !resetToInitialPosition && !loopedWaypoints) loopedWaypoints = true;
}

engine::Routine MySimpleWpSystem::AssignWayPoints() {
    if (!waypoints.empty()) {
        // Set in the scene: such a vehicle waits for StartMovingVehicle.
        count = static_cast<int>(waypoints.size());
        SetHightOfAllwpFromGround();
        co_return;
    }
    if (wayPointsAreAssigned) co_return;
    // The parent is tested again on each pass, since it may vanish while the routine waits for the
    // next frame. With three children, count becomes 3 on the third pass, and the vehicle is set
    // moving one frame later.
    for (std::size_t i = 0; waypointsParentObj && i < waypointsParentObj->transform().childCount(); ++i) {
        waypoints.emplace_back(waypointsParentObj->transform().GetChild(i));
        if (static_cast<int>(i) + 1 == totalChildOFWaypoints) count = static_cast<int>(waypoints.size());
        wayPointsAndEvents_.emplace_back();
        co_await engine::NextFrame{};
    }
    isMoving = true;
    wayPointsAreAssigned = true;
    SetHightOfAllwpFromGround();
}

void MySimpleWpSystem::SetHightOfAllwpFromGround() {
    if (!_setHightOfAllWayPointsFromGround || waypoints.empty()) return;
    if (waypointsParentObj) totalChildOFWaypoints = static_cast<int>(waypointsParentObj->transform().childCount());
    for (int index = 0; index < totalChildOFWaypoints; ++index) SetMaxHightOfAllWaPoints(index);
}

void MySimpleWpSystem::SetMaxHightOfAllWaPoints(int index) {
    // The caller counts the parent's children, which can outnumber the waypoints, so the index is
    // checked here.
    if (index < 0 || static_cast<std::size_t>(index) >= waypoints.size()) return;
    engine::Transform* waypoint = waypoints[static_cast<std::size_t>(index)].Get();
    if (!waypoint) return;
    const glm::vec3 position = waypoint->position();
    // This is an absolute world y; no surface is consulted, so with 0.3 the waypoint ends at y
    // 0.3.
    waypoint->SetPosition({position.x, setHightOfWayPointsFromGround, position.z});
}

// --- the physics step ---------------------------------------------------------------

void MySimpleWpSystem::FixedUpdate() {
    if (isMoving) {
        // A pass started with the flag off would end at once; not starting it
        // spares a routine every step.
        if (setWpAcordingToRoad) StartRoutine(SetDistanceBtwn_WPAndRoads());
        VehicleMove();
    }
    // Comes after VehicleMove, which clears hasTires when it stops at the destination, so the rear
    // tyres stand still from that same step.
    if (hasTires && rotateTires) RotateTyres();
    // Used from the next step on: speed 50 gives a turnSpeed of 2.
    if (autoSetTurnSpeed) turnSpeed = speed / kTurnSpeedDivisor;
}

// Each pass lowers every waypoint that floats more than the ray length above
// the surface below it by one step, one waypoint per frame. Several passes
// may run at once; the first to finish clears the flag.
engine::Routine MySimpleWpSystem::SetDistanceBtwn_WPAndRoads() {
    if (!setWpAcordingToRoad) co_return;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        if (engine::Transform* waypoint = waypoints[i].Get()) {
            // Every pass writes this one member, so it is cleared before the cast; an earlier hit
            // could otherwise hide a miss here.
            hitDown = {};
            engine::Physics::Raycast(engine::Ray{waypoint->position(), -waypoint->up()}, hitDown,
                                     setHightOfWayPointsFromGround);
        }
        // No collider means no surface within the ray's length. With a ray of 0.3, an upright
        // waypoint 0.95 above flat road needs seven steps of 0.1 before its ray hits.
        if (!hitDown.collider) {
            if (engine::Transform* waypoint = waypoints[i].Get())
                waypoint->SetPosition(waypoint->position() - glm::vec3(0, kSinkStep, 0));
        }
        co_await engine::NextFrame{};
    }
    // FixedUpdate starts no more passes after this, but those already running still go on to their
    // last waypoint, as they read the flag only at their start.
    setWpAcordingToRoad = false;
}

// Null for an index outside the chain, as while the list is empty, and for a waypoint gone from
// the scene. Callers have to test it.
engine::Transform* MySimpleWpSystem::CurrentWaypoint() const {
    if (currentWayPoint < 0 || static_cast<std::size_t>(currentWayPoint) >= waypoints.size()) return nullptr;
    return waypoints[static_cast<std::size_t>(currentWayPoint)].Get();
}

void MySimpleWpSystem::VehicleMove() {
    const float stepTime = engine::Time::fixedDeltaTime();
    engine::Transform& body = transform();
    if (movingBehaviourType == movingBehaviour::byForce) {
        if (engine::Rigidbody* rigidbody = rb.Get()) {
            // With speed 2, a step of 0.02 s and the mass of 80 from Start, the force is 2 * 2000
            // * 0.02 = 80, an acceleration of 1 before drag. The step length is a factor, so
            // changing the physics rate changes the push.
            rigidbody->AddForce(body.forward() * speed * kForceScale * stepTime, engine::ForceMode::Force);
            movingVelocity = rigidbody->velocity();
        }
    } else {
        // Speed 6 moves it one unit per second.
        body.Translate({0, 0, speed / kTranslateDivisor * stepTime});
    }

    // A waypoint gone from the scene leaves the vehicle going straight on.
    engine::Transform* waypoint = CurrentWaypoint();
    if (!waypoint) return;
    const glm::vec3 toWaypoint = waypoint->position() - body.position();
    distanceBetweenObjects = glm::length(toWaypoint);
    // The share of the remaining turn made in this step: turnSpeed 1 and a 0.02 s step close 2
    // percent of it. The upper limit keeps slerp from swinging past the waypoint.
    const float factor = std::clamp(stepTime * turnSpeed, 0.0f, 1.0f);
    body.SetRotation(glm::slerp(body.rotation(), engine::LookRotation(toWaypoint, kWorldUp), factor));
    if (hasTires) TurnTires();
    // Written as a negation so that a NaN distance counts as not reached.
    if (!(distanceBetweenObjects < accuracy)) return;

    ++currentWayPoint;
    // With count 3, reaching waypoint 2 raises the index to 3, which is past 2 and ends the chain.
    if (currentWayPoint > count - 1) {
        // The order decides when several flags are set: stopping wins over looping, and looping
        // over the reset.
        if (stopAtDestinPoint) {
            isMoving = false;
            hasTires = false;
        } else if (loopedWaypoints) {
            resetToInitialPosition = false;
            stopAtDestinPoint = false;
        } else if (resetToInitialPosition) {
            // The delayed call has to run while the object is inactive, since ResetInitialPosition
            // is what shows it again. The flag is lowered for the wait and raised again there, so
            // the next lap ends the same way.
            gameObject().SetActive(false);
            Invoke("ResetInitialPosition", kResetDelaySeconds);
            resetToInitialPosition = false;
        }
        currentWayPoint = 0;
    }
    if (!wayPointsAndEvents_.empty() && callMyMethod) {
        // Captured by value, because currentWayPoint moves on while method is kept and may be
        // called later; the list may have changed by then, hence the size test inside.
        const std::size_t entry = static_cast<std::size_t>(currentWayPoint);
        method = [this, entry] {
            if (entry < wayPointsAndEvents_.size()) wayPointsAndEvents_[entry].myEvent_.Invoke();
        };
        method();
    }
}

void MySimpleWpSystem::RotateTyres() {
    if (movingBehaviourType == movingBehaviour::byTranslate) {
        // Degrees per physics step without a time factor: speed 2 turns the tyres 1 degree each
        // step.
        tyreRotationSpeed = speed * 0.5f;
    } else {
        const engine::Rigidbody* rigidbody = rb.Get();
        // Grows with both the real velocity and speed, so a blocked vehicle stops spinning its
        // tyres; without a body there is no spin.
        tyreRotationSpeed = rigidbody ? glm::length(rigidbody->velocity()) * speed * 0.25f : 0.0f;
    }
    const glm::vec3 spin = SpinAxis(tiresRotation, tyreRotationSpeed);
    if (engine::Transform* tyre = rearTyre3.Get()) tyre->Rotate(spin);
    if (engine::Transform* tyre = rearTyre4.Get()) tyre->Rotate(spin);
}

void MySimpleWpSystem::RollFrontTyres() {
    const glm::vec3 here = transform().position();
    // The first step after a start or a reset has no earlier position and counts as no travel. The
    // length has no sign, so driving backwards rolls the tyres forward too.
    const float travelled = rolling_ ? glm::length(here - rolledFrom_) : 0;
    rolledFrom_ = here;
    rolling_ = true;
    // Guards the division below. The position is already stored, so a radius set later does not
    // bring a sudden jump in roll.
    if (!(tyreRadius > 0)) return;
    // Wrapped, so a long drive keeps the angle's precision.
    const float turned = std::fmod(frontTiresRotation + glm::degrees(travelled / tyreRadius), 360.0f);
    // At radius 0.3, travelling 0.3 adds about 57.3 degrees, so 350 becomes 47.3. Only a negative
    // starting angle needs the added turn.
    frontTiresRotation = turned < 0 ? turned + 360 : turned;
}

void MySimpleWpSystem::TurnTires() {
    const engine::Transform* waypoint = CurrentWaypoint();
    if (!waypoint) return;
    RollFrontTyres();
    const float stepTime = engine::Time::fixedDeltaTime();
    // Measured from the waypoint's direction to the nose, after VehicleMove has turned the body.
    // For a vehicle facing +z, a waypoint towards +x gives -90 and so a steering target of +50.
    const float angle = SignedAngle(waypoint->position() - transform().position(), transform().forward(), kWorldUp);

    float steer = 0;
    if (angle < -kSteerThreshold || angle > kSteerThreshold) {
        // Not reset when the side flips, so the wheel jumps to the mirrored angle.
        const float target = angle < -kSteerThreshold ? kSteerAngle : -kSteerAngle;
        resetTurnLerp = 0;
        // Adds up seconds, so full steering takes one second; after half a second the wheels stand
        // at 25 degrees.
        turnLerp = std::clamp(turnLerp + stepTime, 0.0f, 1.0f);
        steer = turnLerp * target;
        upDatedTurn = steer;
    } else if (angle > -kSteerThreshold && angle < kSteerThreshold) {
        turnLerp = 0;
        resetTurnLerp = std::clamp(resetTurnLerp + stepTime, 0.0f, 1.0f);
        // Fades the last steering angle to zero within a second. upDatedTurn is left alone here,
        // as it is the fixed start of the fade.
        steer = upDatedTurn + (0 - upDatedTurn) * resetTurnLerp;
    } else {
        return; // exactly on the threshold
    }
    // Both alike: spin, steer, no lean.
    for (engine::Transform* tyre : {frontTyre1.Get(), frontTyre2.Get()})
        if (tyre) tyre->SetLocalEulerAngles({frontTiresRotation, steer, 0});
}

// --- scene entry points --------------------------------------------------------------

void MySimpleWpSystem::AssignEvents() {
    // Takes effect once, so call it after the chain is gathered: AssignWayPoints adds an entry per
    // frame, and later ones would be left without their waypoint.
    if (eventsAreAssigned) return;
    for (int i = 0; i < totalChildOFWaypoints; ++i) {
        engine::Log::Info("Total Wp and Events " + std::to_string(wayPointsAndEvents_.size()));
        const auto index = static_cast<std::size_t>(i);
        if (index >= wayPointsAndEvents_.size() || !waypointsParentObj) continue;
        if (index < waypointsParentObj->transform().childCount())
            wayPointsAndEvents_[index].waypoint = waypointsParentObj->transform().GetChild(index);
    }
    eventsAreAssigned = true;
}

void MySimpleWpSystem::MyMethodAtDesiredWp(const callMyDefinedMethod& call) {
    // Calling an empty std::function throws, so an empty callback is skipped.
    if (callMyMethod && call) call();
}

void MySimpleWpSystem::SimplePrint() { engine::Log::Info("Simple print"); }

void MySimpleWpSystem::ResetInitialPosition() {
    // Shown before the waypoint check, so a vehicle without waypoint 0 still reappears, at the
    // place where it was hidden.
    gameObject().SetActive(true);
    resetToInitialPosition = true;
    if (waypoints.empty() || !waypoints[0]) {
        engine::Log::Error("MySimpleWpSystem: '" + gameObject().name + "' has no waypoint 0 to restart from");
        return;
    }
    transform().SetPosition(waypoints[0]->position());
    transform().SetRotation(waypoints[0]->rotation());
    rolling_ = false; // put there, not driven there
}
