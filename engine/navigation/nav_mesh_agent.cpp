/*
 * Moves an object along a path of corners on the walkable surface. OnEnable or Warp places it
 * there and sets onNavMesh_, without which SetDestination refuses to look for a path. Update then
 * picks a speed from the distance left, walks that far and turns the object. corners_ and
 * nextCorner_ change together, nextCorner_ being the corner now walked towards.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/navigation/nav_mesh_world.h"
#include "engine/time.h"
#include "engine/transform.h"

namespace engine {
namespace {

constexpr float kPlaceWithin = 2; // how far off the surface an enabled agent may start
constexpr float kAtCorner = 1e-3f;

NavMeshWorld& Surface() { return NavMeshWorld::Of(Engine::Current()); }

} // namespace

void NavMeshAgent::OnEnable() {
    glm::vec3 onSurface;
    onNavMesh_ = Surface().Nearest(transform().position(), kPlaceWithin, onSurface);
    if (onNavMesh_) transform().SetPosition(onSurface);
    else Log::Warning("NavMeshAgent: '" + gameObject().name + "' is not close enough to the walkable surface");
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    onNavMesh_ = false;
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    destination_ = target;
    // The old path goes before any check, so a failed call leaves the agent without one. velocity_
    // is kept, so a new target in mid-walk doesn't restart from standstill.
    corners_.clear();
    nextCorner_ = 0;
    if (!onNavMesh_) return false;
    if (!Surface().FindPath(transform().position(), target, corners_)) return false;
    // Corner 0 is the starting point itself, so walking aims at corner 1 unless the path has a
    // single corner.
    nextCorner_ = corners_.size() > 1 ? 1 : 0;
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    nextCorner_ = 0;
    velocity_ = glm::vec3(0.0f);
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    ResetPath();
    glm::vec3 onSurface;
    onNavMesh_ = Surface().Nearest(position, kPlaceWithin, onSurface);
    if (onNavMesh_) transform().SetPosition(onSurface);
    return onNavMesh_;
}

float NavMeshAgent::remainingDistance() const {
    if (corners_.empty()) return 0;
    glm::vec3 at = transform().position();
    float distance = 0;
    for (std::size_t i = nextCorner_; i < corners_.size(); ++i) {
        distance += glm::length(corners_[i] - at);
        at = corners_[i];
    }
    return distance;
}

void NavMeshAgent::Update() {
    const float dt = Time::deltaTime();
    if (isStopped || corners_.empty() || dt <= 0) {
        // A frame with no time passed keeps velocity_, so the speed is still there when time runs
        // again.
        if (isStopped || corners_.empty()) velocity_ = glm::vec3(0.0f);
        return;
    }
    // Brakes so as to stand still at the stopping distance.
    const float left = std::max(remainingDistance() - stoppingDistance, 0.0f);
    // The square root is the speed from which braking at `acceleration` takes exactly `left`. With
    // the default 8, 0.25 units left allow 2 per second, while 1 unit would allow 4 and is capped
    // by the speed of 3.5.
    const float wanted = std::min(speed, std::sqrt(2 * acceleration * left));
    float current = glm::length(velocity_);
    current = wanted > current ? std::min(wanted, current + acceleration * dt) : std::max(wanted, current - acceleration * dt);
    const glm::vec3 before = transform().position();
    // Capped by `left` so a long frame can't carry the agent past the stopping distance.
    Walk(std::min(current * dt, left));
    const glm::vec3 moved = transform().position() - before;
    // The direction comes from the real movement; without any, normalizing would divide by zero.
    velocity_ = glm::length(moved) > 0 ? glm::normalize(moved) * current : glm::vec3(0.0f);
    if (updateRotation) Face({moved.x, 0, moved.z}, dt);
}

void NavMeshAgent::Walk(float distance) {
    glm::vec3 at = transform().position();
    while (distance > 0 && nextCorner_ < corners_.size()) {
        const glm::vec3 toCorner = corners_[nextCorner_] - at;
        const float length = glm::length(toCorner);
        // A step can span several corners: with 0.5 to walk and a corner 0.2 away, 0.3 goes into
        // the next leg. The slack also keeps `length` above zero in the division below.
        if (length <= distance + kAtCorner) {
            at = corners_[nextCorner_];
            distance -= length;
            if (nextCorner_ + 1 < corners_.size()) ++nextCorner_;
            else break; // at the end: the path stays until replaced
        } else {
            at += toCorner / length * distance;
            distance = 0;
        }
    }
    transform().SetPosition(at);
}

void NavMeshAgent::Face(glm::vec3 direction, float dt) {
    if (glm::length(direction) < 1e-6f) return;
    const glm::quat goal = LookRotation(direction);
    const glm::quat now = transform().rotation();
    // The dot product gives the cosine of half the angle, hence the doubling: 0.7071 means 90
    // degrees. q and -q are the same rotation, so abs picks the shorter turn, and the clamp keeps
    // rounding errors out of acos.
    const float angle = glm::degrees(std::acos(std::clamp(std::abs(glm::dot(now, goal)), 0.0f, 1.0f)) * 2);
    const float step = angularSpeed * dt;
    // At 120 degrees per second and a dt of 0.1 the step is 12 degrees, so a 90-degree turn covers
    // 12/90 of the way. An angle of 0 takes the first branch and is never divided by.
    transform().SetRotation(angle <= step ? goal : glm::slerp(now, goal, step / angle));
}

} // namespace engine
