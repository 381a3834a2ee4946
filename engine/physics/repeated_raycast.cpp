/*
 * Answers a raycast from memory while the request is unchanged and nothing has changed near the
 * ray. Each call first syncs the physics world, then compares with the stored request; a mismatch
 * casts anew and stores the result with the box around the ray.
 */
#include "engine/physics/repeated_raycast.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"

namespace engine {

bool RepeatedRaycast::Cast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Find(Engine::CurrentOrNull());
    if (world) world->Sync(); // the moves of this frame, into the change log
    const bool same = remembered_ && world && world->serial() == worldSerial_ && ray.origin == ray_.origin &&
                      ray.direction == ray_.direction && maxDistance == maxDistance_ && layerMask == layerMask_ &&
                      triggers == triggers_ && !world->ChangedWithin(low_, high_, changesSeen_);
    if (same) {
        // Moves the mark forward, so the next call need only look at newer changes.
        changesSeen_ = world->changeCount();
        if (found_) hit = hit_;
        return found_;
    }
    ++worldCasts_;
    found_ = Physics::Raycast(ray, hit, maxDistance, layerMask, triggers);
    if (found_) hit_ = hit;
    const float length = glm::length(ray.direction);
    // An infinite reach has no finite box to watch, and a zero direction would divide by zero
    // below.
    remembered_ = world && layerMask == LayerMask::kAllLayers && std::isfinite(maxDistance) && length > 0 &&
                  std::isfinite(length);
    if (!remembered_) return found_;
    worldSerial_ = world->serial();
    changesSeen_ = world->changeCount();
    ray_ = ray;
    maxDistance_ = maxDistance;
    layerMask_ = layerMask;
    triggers_ = triggers;
    // From the origin, direction (0, 0, 2) with reach 10 ends at (0, 0, 10).
    const glm::vec3 end = ray.origin + ray.direction / length * maxDistance;
    low_ = glm::min(ray.origin, end);
    high_ = glm::max(ray.origin, end);
    return found_;
}

} // namespace engine
