#pragma once
// Queries against the physics world of the current engine. Each query first
// brings the world up to date with the transforms and fields as they are now.
//
// What a query sees:
//   - colliders that are enabled on active objects, on a layer in the mask;
//   - triggers too, unless it passes QueryTriggerInteraction::Ignore (the
//     ground check does);
//   - a ray or line that starts inside a collider does not hit that collider.
// Hits and colliders handed out stay valid until the end of the frame (objects
// are freed only then); hold a Ref to keep one longer.

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/layer_mask.h"
#include "engine/ray.h"

namespace engine {

class Collider;
class Transform;

enum class QueryTriggerInteraction { Collide, Ignore };

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // of the surface hit, unit length
    float distance = 0;     // from the ray's origin
    Collider* collider = nullptr;
    // The collider's rigid body's transform if it has one, else its own.
    Transform* transform = nullptr;
};

namespace Physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The nearest hit within maxDistance. The direction need not be unit length;
// a zero one hits nothing.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
             int layerMask = LayerMask::kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
// Every collider hit within maxDistance, nearest first (ties in creation order).
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                   int layerMask = LayerMask::kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
// Whether anything lies on the segment from start to end; the hit is the one
// nearest to start.
bool Linecast(glm::vec3 start, glm::vec3 end, int layerMask = LayerMask::kDefaultRaycastLayers,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
bool Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, int layerMask = LayerMask::kDefaultRaycastLayers,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
// Whether any collider overlaps the sphere.
bool CheckSphere(glm::vec3 position, float radius, int layerMask = LayerMask::kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
// Every collider overlapping the sphere, each once, in creation order.
std::vector<Collider*> OverlapSphere(glm::vec3 position, float radius, int layerMask = LayerMask::kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

} // namespace Physics
} // namespace engine
