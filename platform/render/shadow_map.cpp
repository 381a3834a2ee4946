#include "platform/render/shadow_map.h"

#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/primitive_meshes.h"

namespace platform {

namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

const char* const kFragment = R"(#version 330 core
void main() {}
)";

// How far towards the sun casters are taken from: a tall building outside
// the square still throws its shadow into it.
constexpr float kTowardsSun = 80;

} // namespace

ShadowMap::ShadowMap() : program_("shadow", kVertex, kFragment) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);

    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
    viewProjectionUniform_ = program_.Uniform("uViewProjection");
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::Fit(glm::vec3 sunDirection, glm::vec3 eye, glm::vec3 forward) {
    glm::vec3 ahead = {forward.x, 0, forward.z};
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0);
    // Most of the square lies in front of the player, some behind for what
    // casts from behind into the view.
    const glm::vec3 focus = eye + ahead * (kReach * 0.5f);
    const glm::vec3 up = std::abs(sunDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 view = glm::lookAt(glm::vec3(0), sunDirection, up);
    // Whole texels only: the map's grid stays fixed on the world.
    const float texelWorld = 2 * kReach / kSize;
    glm::vec3 centre = glm::vec3(view * glm::vec4(focus, 1));
    centre.x = std::floor(centre.x / texelWorld) * texelWorld;
    centre.y = std::floor(centre.y / texelWorld) * texelWorld;
    // The light looks down -z of its view; the map spans the square's
    // reach along it and kTowardsSun towards the sun.
    const glm::mat4 projection = glm::ortho(centre.x - kReach, centre.x + kReach, centre.y - kReach,
                                            centre.y + kReach, -centre.z - kTowardsSun, -centre.z + kReach * 1.5f);
    viewProjection_ = projection * view;
}

glm::mat4 ShadowMap::textureMatrix() const {
    const glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return toTexture * viewProjection_;
}

void ShadowMap::Begin() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Both sides: open shapes (planes, quads) cast too, and the lookup's
    // normal offset keeps lit faces off their own depth.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2);
    program_.Use();
    glUniformMatrix4fv(viewProjectionUniform_, 1, GL_FALSE, glm::value_ptr(viewProjection_));
}

void ShadowMap::Draw(const PrimitiveMeshes& meshes, engine::PrimitiveType primitive, int first, int count) {
    meshes.BindInstances(primitive, first);
    glDrawElementsInstanced(GL_TRIANGLES, meshes.Get(primitive).indexCount, GL_UNSIGNED_INT, nullptr, count);
}

void ShadowMap::End(glm::ivec2 viewport) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previousFramebuffer_));
    glViewport(0, 0, viewport.x, viewport.y);
}

} // namespace platform
