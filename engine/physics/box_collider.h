#pragma once
// A box around `center`, `size` wide on each local axis, turned and scaled
// with the transform.

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    PhysicsVector center{glm::vec3(0.0f)};
    PhysicsVector size{glm::vec3(1.0f)};

    ColliderGeometry Geometry() const override;
    ColliderShape LocalShape() const override;
};

} // namespace engine
