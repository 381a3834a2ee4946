#pragma once
// A camera's view and projection as GL takes them.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/transform.h"

namespace platform {

// World to the camera's own axes (x right, y up, z forward), then into GL's
// eye space, which looks down -z.
inline glm::mat4 ViewMatrix(const engine::Transform& camera) {
    const glm::mat4 worldToCamera =
        glm::mat4_cast(glm::conjugate(camera.rotation())) * glm::translate(glm::mat4(1.0f), -camera.position());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * worldToCamera;
}

inline glm::mat4 ProjectionMatrix(const engine::Camera& camera, float aspect) {
    if (camera.orthographic) {
        const float h = camera.orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, camera.nearClipPlane, camera.farClipPlane);
    }
    return glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane, camera.farClipPlane);
}

} // namespace platform
