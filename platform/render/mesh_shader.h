#pragma once
// The programs that draw meshes, one variant for each mix of what lights
// them (with or without the point-light loop, the sun's shadow and fog) and
// what their parts carry (the mesh's own texture coordinates, which only
// quads use, and a glow), each compiled on first use so a frame pays only for
// what it has. On a software renderer every value a vertex hands on costs
// its triangles setup time, so a part hands on only what it uses.

#include <array>
#include <memory>

#include "platform/render/gl_program.h"

namespace platform {

inline constexpr int kMaxPointLights = 8;

struct MeshVariant {
    bool pointLights = false;
    bool shadows = false;
    bool fog = false;
    bool meshUv = false; // else the texture repeats along the world's axes
    bool glow = false;
    int Index() const {
        return (pointLights ? 1 : 0) | (shadows ? 2 : 0) | (fog ? 4 : 0) | (meshUv ? 8 : 0) | (glow ? 16 : 0);
    }
    static constexpr int kCount = 32;
};

// Uniform locations of one variant; -1 where the variant has no such uniform.
struct MeshUniforms {
    int viewProjection = -1;
    int eye = -1;
    int viewer = -1;
    int pixelBase = -1;
    int pixelRays = -1;
    int pixelToNdc = -1;
    int texture = -1;
    int offset = -1;
    int sunDirection = -1;
    int sunColor = -1;
    int skyAmbient = -1;
    int groundAmbient = -1;
    int pointCount = -1;
    int pointPositions = -1;
    int pointColors = -1;
    int fogColor = -1;
    int fogDensity = -1;
    int shadowMatrix = -1;
    int shadowMap = -1;
    int shadowTexel = -1;
    int shadowNormalOffset = -1;
};

struct MeshProgram {
    explicit MeshProgram(MeshVariant variant);
    GlProgram program;
    MeshUniforms uniforms;
};

class MeshPrograms {
public:
    const MeshProgram& Get(MeshVariant variant);

private:
    std::array<std::unique_ptr<MeshProgram>, MeshVariant::kCount> programs_;
};

} // namespace platform
