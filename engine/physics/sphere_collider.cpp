/*
 * Describes a sphere to the physics world, both placed with scale applied and as its raw local
 * values.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/transform.h"

namespace engine {

ColliderGeometry SphereCollider::Geometry() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    ColliderGeometry g;
    g.kind = ColliderKind::Sphere;
    g.position = t.TransformPoint(center);
    g.rotation = t.rotation();
    // Radius 0.5 under scale (1, -3, 2) gives 0.5 * 3 = 1.5.
    g.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    return g;
}

ColliderShape SphereCollider::LocalShape() const { return {center, glm::vec3(0.0f), radius, 0, 0}; }

} // namespace engine
