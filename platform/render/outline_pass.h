#pragma once
// The outline around a renderer whose outline is on: its shape again, a few
// pixels larger on the screen, in the outline colour, only its far side
// drawn, so that the shape itself covers the middle and the line shows at its
// edge.
// The width stays the same in pixels at any distance.

#include <glm/glm.hpp>

#include "engine/render/mesh_filter.h"
#include "platform/render/gl_program.h"

namespace platform {

class PrimitiveMeshes;

class OutlinePass {
public:
    OutlinePass();

    // Sets up the shader for a view; then one Draw per outlined shape.
    void Begin(const glm::mat4& viewProjection, glm::ivec2 viewport);
    // The instance `index` of the mesh buffer, already filled for this frame.
    void Draw(const PrimitiveMeshes& meshes, engine::PrimitiveType primitive, int index, glm::vec4 color);
    void End();

private:
    GlProgram program_;
    int colorUniform_ = -1;
};

} // namespace platform
