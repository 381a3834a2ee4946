/*
 * Collects textured quads on the CPU as plain triangles and sends them to GL through one vertex
 * buffer. Begin empties the lists, Quad appends vertices and opens or extends a batch, and Draw
 * uploads the lot and makes one call for each batch. Draw leaves the lists alone, so the same
 * quads can be drawn again for another camera until the next Begin. Construction, drawing and
 * destruction need a current GL context.
 */
#include "platform/render/world_quads.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace platform {

namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The fog is squared exponential: with density 0.02 and a point 50 units from the eye, d is 1 and
// exp(-1) keeps about 37% of the piece's own colour. Alpha is left as it is, so a transparent edge
// stays transparent in fog.
const char* const kFragment = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
    vec4 color = vColor * texture(uTexture, vUv);
    if (uFog) {
        float d = uFogDensity * length(vWorld - uEye);
        color.rgb = mix(uFogColor, color.rgb, exp(-d * d));
    }
    fragColor = color;
}
)";

constexpr std::size_t kInitialVertices = 6 * 4096;

} // namespace

WorldQuads::WorldQuads() : program_("world quads", kVertex, kFragment) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    bufferCapacity_ = kInitialVertices;
    // The vertex array records the buffer's name with each attribute below, so Draw can give the
    // buffer new storage without setting the attributes again.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    vertices_.reserve(kInitialVertices);
    batches_.reserve(64);
}

WorldQuads::~WorldQuads() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void WorldQuads::Begin() {
    vertices_.clear();
    batches_.clear();
}

void WorldQuads::Quad(const glm::vec3 (&corners)[4], glm::vec4 color, unsigned texture) {
    if (color.a <= 0) return;
    // Only the last batch is looked at. Going back to an earlier texture opens a new batch, which
    // keeps the quads in the order they were added, as blending needs. A third quad on a new
    // texture starts at first = 12.
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, vertices_.size(), 0});
    const Vertex a{corners[0], {0, 0}, color};
    const Vertex b{corners[1], {1, 0}, color};
    const Vertex c{corners[2], {1, 1}, color};
    const Vertex d{corners[3], {0, 1}, color};
    for (const Vertex& v : {a, b, c, a, c, d}) vertices_.push_back(v);
    batches_.back().count += 6;
}

int WorldQuads::Draw(const glm::mat4& viewProjection, glm::vec3 eye, const FogLook& fog) {
    if (vertices_.empty()) return 0;
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(program_.Uniform("uTexture"), 0);
    glUniform1i(program_.Uniform("uFog"), fog.on);
    glUniform3fv(program_.Uniform("uFogColor"), 1, glm::value_ptr(fog.color));
    glUniform1f(program_.Uniform("uFogDensity"), fog.density);
    glUniform3fv(program_.Uniform("uEye"), 1, glm::value_ptr(eye));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Fresh storage every time, so the map camera's quads are not waited for.
    bufferCapacity_ = std::max(bufferCapacity_, vertices_.capacity());
    // The size follows the vector's capacity, so the upload below always fits and the storage
    // grows in the vector's steps.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    glActiveTexture(GL_TEXTURE0);
    int draws = 0;
    for (const Batch& batch : batches_) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
        ++draws;
    }
    glBindVertexArray(0);
    // Depth writes must come back on: with the mask off, even a later clear of the depth buffer
    // would do nothing.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    return draws;
}

} // namespace platform
