#include "platform/render/outline_pass.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/primitive_meshes.h"

namespace platform {

namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
uniform vec2 uWidth; // in clip units per pixel row and column
void main() {
    vec4 centre = uViewProjection * aModel * vec4(0.0, 0.0, 0.0, 1.0);
    vec4 p = uViewProjection * aModel * vec4(aPosition, 1.0);
    // Pushed away from the shape's centre on the screen, the full width across
    // and up, so the straight edges of a box get an even line.
    vec2 away = p.xy / p.w - centre.xy / max(centre.w, 1e-4);
    p.xy += sign(away) * uWidth * p.w;
    gl_Position = p;
}
)";

const char* const kFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

constexpr float kWidthPixels = 4; // at 720 rows; wider on larger views

} // namespace

OutlinePass::OutlinePass() : program_("outline", kVertex, kFragment) {}

void OutlinePass::Begin(const glm::mat4& viewProjection, glm::ivec2 viewport) {
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    const float pixels = kWidthPixels * static_cast<float>(viewport.y) / 720.0f;
    const glm::vec2 width = 2.0f * pixels / glm::vec2(viewport);
    glUniform2fv(program_.Uniform("uWidth"), 1, glm::value_ptr(width));
    colorUniform_ = program_.Uniform("uColor");
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
}

void OutlinePass::Draw(const PrimitiveMeshes& meshes, engine::PrimitiveType primitive, int index, glm::vec4 color) {
    const bool open = primitive == engine::PrimitiveType::Plane || primitive == engine::PrimitiveType::Quad;
    if (open) {
        // A single face has no far side: its grown copy goes just behind it.
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(4, 64);
    } else {
        // Only the far side of the grown shape: pushed outwards on the screen,
        // a curved near side would come forward through the shape's own
        // surface in stripes, while the far side always stays behind it and
        // shows only past its edge.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    glUniform4f(colorUniform_, color.r, color.g, color.b, 1);
    meshes.BindInstances(primitive, index);
    glDrawElementsInstanced(GL_TRIANGLES, meshes.Get(primitive).indexCount, GL_UNSIGNED_INT, nullptr, 1);
}

void OutlinePass::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
}

} // namespace platform
