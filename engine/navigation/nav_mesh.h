#pragma once
// Queries on the walkable surface of the active scene.

#include <vector>

#include <glm/glm.hpp>

namespace engine::NavMesh {

// The closest point of the surface within `maxDistance`, if there is one.
bool SamplePosition(glm::vec3 point, glm::vec3& onSurface, float maxDistance);
// The corners of the shortest walk, both ends included.
bool CalculatePath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners);

} // namespace engine::NavMesh
