#pragma once
// The mouse as the UI sees it: where it is on the screen, and which control
// (what the engine's hit test reaches) it is over or holding.

#include <glm/glm.hpp>

#include "engine/ref.h"

namespace engine {
class GameObject;
} // namespace engine

namespace platform {

struct UiPointer {
    bool present = false; // over the window and not locked for looking
    glm::vec2 position{0, 0}; // screen pixels, y up
    engine::Ref<engine::GameObject> hovered;
    engine::Ref<engine::GameObject> pressed;
};

// A point of a window (pixels, y down from the top) as a screen point (the
// engine's screen pixels, y up from the bottom).
glm::vec2 ScreenPointOf(glm::vec2 windowPoint, glm::ivec2 windowSize);

} // namespace platform
