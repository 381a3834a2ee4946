#pragma once
// A half-line in world space: camera picking and physics queries share it.

#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin, direction; // direction is a unit vector where the engine makes the ray

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
