/*
 * Gives the box in world space with scale folded in, and in unscaled local terms.
 */
#include "engine/physics/box_collider.h"

#include "engine/transform.h"

namespace engine {

ColliderGeometry BoxCollider::Geometry() const {
    const Transform& t = transform();
    ColliderGeometry g;
    g.kind = ColliderKind::Box;
    g.position = t.TransformPoint(center);
    g.rotation = t.rotation();
    // Mirroring keeps extents positive: size 2 at scale -3 gives 3.
    g.halfExtents = glm::abs(size * t.lossyScale()) * 0.5f;
    return g;
}

ColliderShape BoxCollider::LocalShape() const { return {center, size, 0, 0, 0}; }

} // namespace engine
