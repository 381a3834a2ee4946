#pragma once
// The walkable surface of the active scene, one per engine: baked from the
// scene's solid box colliders the first time an agent or a query needs it,
// and baked anew after each scene load. Game code uses NavMeshAgent and
// NavMesh; Recast and Detour stay inside the .cpp.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/world.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class Engine;
class Scene;

class NavMeshWorld final : public World {
public:
    // Agents are 2 high with a radius of 0.5 and step up 0.4.
    static constexpr float kAgentHeight = 2;
    static constexpr float kAgentRadius = 0.5f;
    static constexpr float kAgentClimb = 0.4f;

    explicit NavMeshWorld(const Scene& scene);
    ~NavMeshWorld() override;
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    // The engine's, baked from the active scene on first use after each scene load.
    static NavMeshWorld& Of(Engine& engine);

    void FixedStep(float) override {}
    // The surface belonged to the scene: it is dropped, and the next use bakes the next scene's.
    void SceneUnloaded() override;

    bool empty() const { return !query_; }
    // The closest point of the surface within `maxDistance` (along each axis, up
    // to twice as far down), if any.
    bool Nearest(glm::vec3 point, float maxDistance, glm::vec3& onSurface) const;
    // The corners of the shortest walk from `from` to `to`, both ends
    // included; towards the reachable point nearest `to` when `to` cannot be
    // reached. False when either end is off the surface.
    bool FindPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) const;

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    bool stale_ = false; // its scene is gone
};

} // namespace engine
