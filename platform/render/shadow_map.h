#pragma once
// The sun's shadow: a depth map drawn from the sun over a square of the world
// around what the camera looks at near it, which the mesh programs compare
// against with a soft filter. Fitted anew each frame, its centre moved only in
// whole texels so a still edge does not shimmer while the player walks.

#include <glm/glm.hpp>

#include "engine/render/mesh_filter.h"
#include "platform/render/gl_program.h"

namespace platform {

class PrimitiveMeshes;

class ShadowMap {
public:
    static constexpr int kSize = 1024;
    // Half the side of the square it covers, in metres.
    static constexpr float kReach = 28;
    // The longest shadow looked for from a caster.
    static constexpr float kShadowLength = 40;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Centres the map ahead of `eye` along `forward` (flattened), seen along `sunDirection`.
    void Fit(glm::vec3 sunDirection, glm::vec3 eye, glm::vec3 forward);
    // World to the light's clip space; culls its casters.
    const glm::mat4& viewProjection() const { return viewProjection_; }
    // World to the map's texture coordinates and depth.
    glm::mat4 textureMatrix() const;
    float texel() const { return 1.0f / kSize; }
    // A texel and a half, in metres: how far off a surface its lookup goes.
    float normalOffset() const { return 1.5f * 2 * kReach / kSize; }
    unsigned texture() const { return texture_; }

    // Draws into the map until End, which gives back the framebuffer bound before.
    void Begin();
    void Draw(const PrimitiveMeshes& meshes, engine::PrimitiveType primitive, int first, int count);
    void End(glm::ivec2 viewport);

private:
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    int previousFramebuffer_ = 0;
    GlProgram program_;
    int viewProjectionUniform_ = -1;
    glm::mat4 viewProjection_{1.0f};
};

} // namespace platform
