#pragma once
// A UI rectangle in screen pixels (origin bottom-left), kept beside the transform.

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class RectTransform final : public Component {
public:
    glm::vec2 center = {0, 0};
    glm::vec2 size = {100, 100};

    bool Contains(glm::vec2 screenPoint) const {
        const glm::vec2 half = size * 0.5f;
        return screenPoint.x >= center.x - half.x && screenPoint.x <= center.x + half.x &&
               screenPoint.y >= center.y - half.y && screenPoint.y <= center.y + half.y;
    }
};

} // namespace engine
