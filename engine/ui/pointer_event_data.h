#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;

// One pointer event as a widget receives it; positions in screen pixels.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position = {0, 0};
    glm::vec2 delta = {0, 0};         // since this pointer's previous event; zero on the press
    glm::vec2 pressPosition = {0, 0}; // where the pointer went down
    float scrollDelta = 0;            // wheel steps, up positive (scroll events)
    // The event camera of the pressed widget; null for UI drawn over the
    // screen, which is all UI here. Valid for the duration of the call only.
    Camera* pressEventCamera = nullptr;
};

} // namespace engine
