/*
 * Builds a navigation mesh from a scene's static boxes with Recast and answers nearest-point and
 * path queries on it with Detour. Of hands out the engine's instance and replaces it when it is
 * absent or was marked stale by SceneUnloaded. The constructor does the whole build, from
 * triangles through voxels, regions and contours to polygons, then sets up the mesh and its query.
 * A null query_ is how Nearest and FindPath know there is no surface. The mesh is a snapshot, so
 * boxes moved after the build are not followed.
 */
#include "engine/navigation/nav_mesh_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Horizontal size of a voxel in world units. A smaller one follows edges more closely but makes
// the build cost more time and memory.
constexpr float kCellSize = 0.3f;
constexpr float kCellHeight = 0.2f;
constexpr float kMaxSlopeDegrees = 45;
constexpr int kMaxVertsPerPoly = 6;
// Bounds both the polygons and the corners of one path; FindPath sizes its stack arrays by it.
constexpr int kMaxPathPolys = 512;
// Size of the query's search node pool; a search that runs out of nodes yields only a partial
// path.
constexpr int kQueryNodes = 4096;

// Triangles in Recast's winding, where a walkable face's normal points up.
struct Geometry {
    // Flat arrays as Recast takes them: three floats per vertex, three vertex indices per
    // triangle.
    std::vector<float> verts;
    std::vector<int> tris;

    void AddBox(const ColliderGeometry& box) {
        const glm::vec3 h = box.halfExtents;
        std::array<glm::vec3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            // Each bit of i picks the sign of one axis: 5 is binary 101, so x and z are positive
            // and y negative. kFaces depends on this numbering; {2, 3, 7, 6}, for instance, are
            // the four corners with positive y.
            const glm::vec3 local = {i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z};
            corners[static_cast<std::size_t>(i)] = box.position + box.rotation * local;
        }
        // Taken before the new corners are added, so this box's indices start after those of
        // earlier boxes: 0 for the first, 8 for the second.
        const int base = static_cast<int>(verts.size() / 3);
        for (const glm::vec3& c : corners) verts.insert(verts.end(), {c.x, c.y, c.z});
        // Each face as two triangles, then turned to face outwards.
        static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
        for (const auto& face : kFaces) {
            glm::vec3 centre{0.0f};
            for (int corner : face) centre += corners[static_cast<std::size_t>(corner)] / 4.0f;
            const glm::vec3 outwards = centre - box.position;
            for (const std::array<int, 3> tri : {std::array<int, 3>{face[0], face[1], face[2]},
                                                 std::array<int, 3>{face[0], face[2], face[3]}}) {
                const glm::vec3 a = corners[static_cast<std::size_t>(tri[0])];
                const glm::vec3 b = corners[static_cast<std::size_t>(tri[1])];
                const glm::vec3 c = corners[static_cast<std::size_t>(tri[2])];
                // Swapping the last two indices reverses a triangle's normal. For the top of an
                // unrotated box with half extents 1, corners 2, 3, 7 give a normal of (0, -4, 0)
                // against an outward (0, 1, 0), so the triangle is stored as 2, 7, 3. Wound the
                // wrong way, a floor would look like a ceiling to Recast and not be walkable.
                const bool facesOut = glm::dot(glm::cross(b - a, c - a), outwards) >= 0;
                tris.insert(tris.end(), {base + tri[0], facesOut ? base + tri[1] : base + tri[2],
                                         facesOut ? base + tri[2] : base + tri[1]});
            }
        }
    }
};

// Solid boxes that do not move by themselves: under no dynamic body.
Geometry CollectStaticBoxes(const Scene& scene) {
    Geometry geometry;
    std::vector<BoxCollider*> boxes;
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        boxes.clear();
        object->GetComponents(boxes);
        for (BoxCollider* box : boxes) {
            if (box->isTrigger || !box->IsEnabled()) continue;
            const Rigidbody* body = object->GetComponentInParent<Rigidbody>();
            // Boxes under a kinematic body do count, in the pose they have at build time.
            if (body && !body->isKinematic) continue;
            geometry.AddBox(box->Geometry());
        }
    }
    return geometry;
}

// Owns the intermediate results of the build, so each early return of the constructor frees them
// too.
struct RecastParts {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

} // namespace

// Detour objects come from its own allocator and must go back through its matching free function.
void NavMeshWorld::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMeshWorld::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMeshWorld& NavMeshWorld::Of(Engine& engine) {
    // Builds at most once per scene load, on the first query that needs it. A rebuild destroys the
    // old object, so callers shouldn't keep the returned reference.
    if (!engine.navigation || engine.navigation->stale_)
        engine.navigation = std::make_unique<NavMeshWorld>(engine.activeScene());
    return *engine.navigation;
}

void NavMeshWorld::SceneUnloaded() {
    // The query points into the mesh and so goes first. The object itself stays, answering false
    // to queries, until Of replaces it.
    query_.reset();
    mesh_.reset();
    stale_ = true;
}

NavMeshWorld::~NavMeshWorld() = default;

NavMeshWorld::NavMeshWorld(const Scene& scene) {
    const Geometry geometry = CollectStaticBoxes(scene);
    const int vertCount = static_cast<int>(geometry.verts.size() / 3);
    const int triCount = static_cast<int>(geometry.tris.size() / 3);
    // A scene without static boxes is left without a surface and without a warning.
    if (triCount == 0) return;

    rcConfig config{};
    config.cs = kCellSize;
    config.ch = kCellHeight;
    config.walkableSlopeAngle = kMaxSlopeDegrees;
    // Height and radius round up and climb rounds down, so voxel rounding never lets the agent
    // through where it doesn't fit. A height of 1.9 would become 10 cells, a climb of 0.5 would
    // become 2.
    config.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / kCellHeight));
    config.walkableClimb = static_cast<int>(std::floor(kAgentClimb / kCellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(kAgentRadius / kCellSize));
    config.maxEdgeLen = static_cast<int>(12 / kCellSize);
    config.maxSimplificationError = 1.3f;
    // Region areas are counted in cells: 64 cells of 0.3 by 0.3 are 5.76 square units, and
    // isolated patches smaller than that are dropped. Regions under 400 cells are merged into
    // neighbours where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kMaxVertsPerPoly;
    config.detailSampleDist = 6 * kCellSize;
    config.detailSampleMaxError = kCellHeight;
    // The grid size is derived from these bounds, so they must be computed first.
    rcCalcBounds(geometry.verts.data(), vertCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    RecastParts parts;
    // 0 is Recast's unwalkable area. Marking changes only triangles within the slope limit, so
    // steep ones and undersides stay 0 but still block as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), 0);
    bool built = rcCreateHeightfield(&context, *parts.solid, config.width, config.height, config.bmin, config.bmax,
                                     config.cs, config.ch);
    if (built) {
        rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.verts.data(), vertCount,
                                geometry.tris.data(), triCount, areas.data());
        built = rcRasterizeTriangles(&context, geometry.verts.data(), vertCount, geometry.tris.data(), areas.data(),
                                     triCount, *parts.solid, config.walkableClimb);
    }
    if (built) {
        // The order matters: low obstacles that can be stepped onto become walkable first, then
        // the next two filters take away spans beside a drop and spans with too little headroom,
        // including any just added.
        rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *parts.solid);
        rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *parts.solid);
        rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *parts.solid);
        // Each step reads the output of the one before, so the chain stops at the first failure.
        // Eroding by the agent's radius keeps its centre away from walls and edges, which lets
        // paths treat it as a point. The distance field must exist before regions can be built.
        built = rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *parts.solid,
                                          *parts.compact) &&
                rcErodeWalkableArea(&context, config.walkableRadius, *parts.compact) &&
                rcBuildDistanceField(&context, *parts.compact) &&
                rcBuildRegions(&context, *parts.compact, 0, config.minRegionArea, config.mergeRegionArea) &&
                rcBuildContours(&context, *parts.compact, config.maxSimplificationError, config.maxEdgeLen,
                                *parts.contours) &&
                rcBuildPolyMesh(&context, *parts.contours, config.maxVertsPerPoly, *parts.polys) &&
                rcBuildPolyMeshDetail(&context, *parts.polys, *parts.compact, config.detailSampleDist,
                                      config.detailSampleMaxError, *parts.detail);
    }
    // A failed step and a build that leaves no polygons end the same way, with query_ still null.
    if (!built || parts.polys->npolys == 0) {
        Log::Warning("Navigation: the scene '" + scene.name() + "' has no walkable surface");
        return;
    }

    // Detour's default filter accepts only polygons with at least one flag set; with 0 here no
    // query would find anything.
    std::vector<unsigned short> flags(static_cast<std::size_t>(parts.polys->npolys), 1);
    dtNavMeshCreateParams params{};
    params.verts = parts.polys->verts;
    params.vertCount = parts.polys->nverts;
    params.polys = parts.polys->polys;
    params.polyAreas = parts.polys->areas;
    params.polyFlags = flags.data();
    params.polyCount = parts.polys->npolys;
    params.nvp = parts.polys->nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // Detour wants these in world units, not in the cells used for config.
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = kAgentRadius;
    params.walkableClimb = kAgentClimb;
    std::copy(parts.polys->bmin, parts.polys->bmin + 3, params.bmin);
    std::copy(parts.polys->bmax, parts.polys->bmax + 3, params.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("Navigation: the surface of '" + scene.name() + "' could not be built");
        return;
    }
    mesh_.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh takes over the buffer once init succeeds; until then it
    // belongs to this function, hence the dtFree on failure.
    if (!mesh_ || dtStatusFailed(mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        mesh_.reset();
        Log::Error("Navigation: the surface of '" + scene.name() + "' could not be loaded");
        return;
    }
    query_.reset(dtAllocNavMeshQuery());
    // The query keeps a pointer to the mesh, so mesh_ must outlive it.
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
        query_.reset();
        return;
    }
    // The queries test only query_, so the filter must exist whenever query_ does.
    filter_ = std::make_unique<dtQueryFilter>();
}

bool NavMeshWorld::Nearest(glm::vec3 point, float maxDistance, glm::vec3& onSurface) const {
    if (!query_) return false;
    // Half extents of the search box, twice as tall as wide to allow for height differences.
    const float extents[3] = {maxDistance, 2 * maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    // A search that finds nothing still succeeds but leaves ref at 0, so both are checked.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, extents, filter_.get(), &ref, nearest)) || !ref) return false;
    const glm::vec3 found = {nearest[0], nearest[1], nearest[2]};
    // The box reaches further at its corners than maxDistance: for 2, a point off by 2 in both x
    // and z is 2.83 away and refused. Height is bounded by the box alone.
    if (glm::length(glm::vec2(found.x - point.x, found.z - point.z)) > maxDistance) return false;
    onSurface = found;
    return true;
}

bool NavMeshWorld::FindPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) const {
    corners.clear();
    if (!query_) return false;
    // Both ends may lie up to 2 units sideways and 4 in height from the surface; they are moved
    // onto it.
    const float extents[3] = {2, 4, 2};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float start[3];
    float end[3];
    query_->findNearestPoly(&from.x, extents, filter_.get(), &startRef, start);
    query_->findNearestPoly(&to.x, extents, filter_.get(), &endRef, end);
    if (!startRef || !endRef) return false;

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    // When the goal can't be reached, Detour returns the polygons leading closest to it, so true
    // doesn't promise arrival; the last corner shows where the walk ends.
    query_->findPath(startRef, endRef, start, end, filter_.get(), polys, &polyCount, kMaxPathPolys);
    if (polyCount == 0) return false;
    // A partial path ends where it got to, nearest the goal.
    if (polys[polyCount - 1] != endRef) query_->closestPointOnPoly(polys[polyCount - 1], end, end, nullptr);

    float straight[kMaxPathPolys * 3];
    int cornerCount = 0;
    // Pulls the polygon corridor tight into its turning points. The first corner is the start on
    // the surface, which is why NavMeshAgent begins with the second.
    query_->findStraightPath(start, end, polys, polyCount, straight, nullptr, nullptr, &cornerCount, kMaxPathPolys);
    for (int i = 0; i < cornerCount; ++i) corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
    return !corners.empty();
}

} // namespace engine
