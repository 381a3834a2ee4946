#pragma once
// The built-in primitives at unit size, low-poly and flat-shaded (every face
// a plane, lit by its own normal, so facets read under the sun), in GPU
// buffers (positions and texture coordinates), each with a slot for
// per-instance data. See engine/render/mesh_filter.h for the shapes.

#include <array>

#include <glm/glm.hpp>

#include "engine/render/mesh_filter.h"

namespace platform {

inline constexpr int kPrimitiveCount = engine::kPrimitiveTypeCount;

// What the mesh programs read per instance (attributes 3 to 8): the model
// matrix, the colour and the glow. Faces are flat, so the lit program finds
// a face's normal from its own plane and needs no normal matrix.
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 emission{0.0f};
};

struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    float boundingRadius = 0; // of the unit shape, about its origin
};

class PrimitiveMeshes {
public:
    // Instances come from `instanceBuffer`, an array of MeshInstance.
    explicit PrimitiveMeshes(unsigned instanceBuffer);
    ~PrimitiveMeshes();
    PrimitiveMeshes(const PrimitiveMeshes&) = delete;
    PrimitiveMeshes& operator=(const PrimitiveMeshes&) = delete;

    const GpuMesh& Get(engine::PrimitiveType type) const { return meshes_[static_cast<int>(type)]; }
    float BoundingRadius(engine::PrimitiveType type) const { return Get(type).boundingRadius; }
    // Points the instance attributes of `type` at the instance `first` of the buffer.
    void BindInstances(engine::PrimitiveType type, int first) const;

private:
    std::array<GpuMesh, kPrimitiveCount> meshes_;
    unsigned instanceBuffer_;
};

} // namespace platform
