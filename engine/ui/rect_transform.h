#pragma once
// A UI rectangle in screen pixels (origin bottom-left), kept beside the
// transform. Pointers hit the rectangle by its centre and size.
//
// UI drawn over the screen (no event camera) uses screen pixels as world
// units: the rectangle's world point is its centre at the depth of its
// transform. UI seen through a camera keeps its world point in the transform
// and its centre where that point shows on the screen.

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/camera.h"

namespace engine {

class RectTransform final : public Component {
public:
    glm::vec2 center = {0, 0};
    glm::vec2 size = {100, 100};
    // Empty for UI drawn over the screen; read as empty once the camera is gone.
    Ref<Camera> eventCamera;

    bool Contains(glm::vec2 screenPoint) const {
        const glm::vec2 half = size * 0.5f;
        return screenPoint.x >= center.x - half.x && screenPoint.x <= center.x + half.x &&
               screenPoint.y >= center.y - half.y && screenPoint.y <= center.y + half.y;
    }

    glm::vec3 position() const;
    // Moves the rectangle so that its world point is `world`, keeping the
    // centre and the transform in step.
    void SetPosition(glm::vec3 world);
};

} // namespace engine
