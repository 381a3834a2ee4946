/*
 * Gives the capsule in world space with scale applied, and in local space as its fields stand.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/transform.h"

namespace engine {

ColliderGeometry CapsuleCollider::Geometry() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    const int axis = direction >= 0 && direction <= 2 ? direction.get() : 1; // anything else stands upright
    ColliderGeometry g;
    g.kind = ColliderKind::Capsule;
    g.position = t.TransformPoint(center);
    g.rotation = t.rotation();
    g.axis = axis;
    // The modulo picks the two axes across: upright at scale (2, 1, 3), radius 0.5 becomes 1.5 and
    // height 2 stays 2.
    g.radius = std::abs(radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    g.height = std::abs(height) * scale[axis];
    return g;
}

ColliderShape CapsuleCollider::LocalShape() const { return {center, glm::vec3(0.0f), radius, height, direction}; }

} // namespace engine
