#pragma once
// A capsule around `center` along a local axis (`direction`: 0 x, 1 y, 2 z;
// any other value stands it upright), `height` from end to end. The height
// scales with that axis, the radius with the larger of the two others.

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    PhysicsVector center{glm::vec3(0.0f)};
    PhysicsField<float> radius = 0.5f;
    PhysicsField<float> height = 2.0f;
    PhysicsField<int> direction = 1;

    ColliderGeometry Geometry() const override;
    ColliderShape LocalShape() const override;
};

} // namespace engine
