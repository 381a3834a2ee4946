/*
 * Forwards surface queries to the current engine's NavMeshWorld; the first query after a scene
 * unload also pays for building the mesh.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/engine.h"
#include "engine/navigation/nav_mesh_world.h"

namespace engine::NavMesh {

bool SamplePosition(glm::vec3 point, glm::vec3& onSurface, float maxDistance) {
    return NavMeshWorld::Of(Engine::Current()).Nearest(point, maxDistance, onSurface);
}

bool CalculatePath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) {
    return NavMeshWorld::Of(Engine::Current()).FindPath(from, to, corners);
}

} // namespace engine::NavMesh
