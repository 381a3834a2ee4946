#pragma once
// The mouse as the UI sees it: where it is on the reference screen, and which
// control (a button, toggle or slider) it is over or holding. A control is
// hit when the topmost image under the pointer is it or lies inside it; an
// image of nothing clickable on top blocks the ones below.

#include <glm/glm.hpp>

#include "engine/ref.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace platform {

struct UiPointer {
    bool present = false; // over the window and not locked for looking
    glm::vec2 position{0, 0}; // reference pixels, y up
    engine::Ref<engine::GameObject> hovered;
    engine::Ref<engine::GameObject> pressed;
};

// The control a click at `point` reaches, or nullptr.
engine::GameObject* ControlAt(engine::Engine& engine, glm::vec2 point);

} // namespace platform
