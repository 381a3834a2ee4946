/*
 * Answers ray, line and sphere queries by handing them to the current engine's physics world. Rays
 * and lines go through Cast, which checks and normalizes the direction; spheres go straight to the
 * world. Both get it from SyncedWorld, and without a world they report nothing.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

namespace engine::Physics {
namespace {

// The current engine's world brought up to date, or nullptr when there is none.
PhysicsWorld* SyncedWorld() {
    // Find, unlike Of, creates no world, so a query alone never brings one into being.
    PhysicsWorld* world = PhysicsWorld::Find(Engine::CurrentOrNull());
    if (world) world->Sync();
    return world;
}

bool Cast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
          RaycastHit* hit, std::vector<RaycastHit>* all) {
    const float length = glm::length(direction);
    // Comparisons are negated so that NaN is rejected too; an infinite maxDistance passes.
    if (!(length > 0) || !std::isfinite(length) || !(maxDistance > 0)) return false;
    PhysicsWorld* world = SyncedWorld();
    // A unit direction keeps maxDistance in world units: (0, 0, 5) with maxDistance 2 reaches 2
    // units, not 10.
    return world && world->Raycast(origin, direction / length, maxDistance, layerMask, triggers, hit, all);
}

} // namespace

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Cast(ray.origin, ray.direction, maxDistance, layerMask, triggers, &hit, nullptr);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Cast(ray.origin, ray.direction, maxDistance, layerMask, triggers, nullptr, &hits);
    return hits;
}

bool Linecast(glm::vec3 start, glm::vec3 end, int layerMask, QueryTriggerInteraction triggers) {
    // Cast normalizes the difference, so its length goes along as the range; equal ends hit
    // nothing.
    return Cast(start, end - start, glm::length(end - start), layerMask, triggers, nullptr, nullptr);
}

bool Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, int layerMask, QueryTriggerInteraction triggers) {
    return Cast(start, end - start, glm::length(end - start), layerMask, triggers, &hit, nullptr);
}

bool CheckSphere(glm::vec3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = SyncedWorld();
    // With no list to fill, only the yes or no comes back.
    return world && world->OverlapSphere(position, radius, layerMask, triggers, nullptr);
}

std::vector<Collider*> OverlapSphere(glm::vec3 position, float radius, int layerMask,
                                     QueryTriggerInteraction triggers) {
    std::vector<Collider*> colliders;
    if (PhysicsWorld* world = SyncedWorld()) world->OverlapSphere(position, radius, layerMask, triggers, &colliders);
    return colliders;
}

} // namespace engine::Physics
