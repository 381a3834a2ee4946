#pragma once
// A sphere around `center`; the radius grows with the largest axis of the
// transform's scale.

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    ColliderGeometry Geometry() const override;
};

} // namespace engine
