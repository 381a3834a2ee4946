#pragma once
// The built-in primitives at unit size, in GPU buffers, each with a slot for
// per-instance model matrices. See engine/render/mesh_filter.h for the shapes.

#include <array>

#include "engine/render/mesh_filter.h"

namespace platform {

inline constexpr int kPrimitiveCount = engine::kPrimitiveTypeCount;

struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
};

class PrimitiveMeshes {
public:
    // Instance matrices come from `instanceBuffer` (attributes 3 to 6).
    explicit PrimitiveMeshes(unsigned instanceBuffer);
    ~PrimitiveMeshes();
    PrimitiveMeshes(const PrimitiveMeshes&) = delete;
    PrimitiveMeshes& operator=(const PrimitiveMeshes&) = delete;

    const GpuMesh& Get(engine::PrimitiveType type) const { return meshes_[static_cast<int>(type)]; }
    // Points the instance attributes of `type` at the matrix `first` of the buffer.
    void BindInstances(engine::PrimitiveType type, int first) const;

private:
    std::array<GpuMesh, kPrimitiveCount> meshes_;
    unsigned instanceBuffer_;
};

} // namespace platform
