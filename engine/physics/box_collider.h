#pragma once
// A box around `center`, `size` wide on each local axis, turned and scaled
// with the transform.

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    ColliderGeometry Geometry() const override;
};

} // namespace engine
