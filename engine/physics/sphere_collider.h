#pragma once
// A sphere around `center`; the radius grows with the largest axis of the
// transform's scale.

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    PhysicsVector center{glm::vec3(0.0f)};
    PhysicsField<float> radius = 0.5f;

    ColliderGeometry Geometry() const override;
    ColliderShape LocalShape() const override;
};

} // namespace engine
