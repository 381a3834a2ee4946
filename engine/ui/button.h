#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/scene_event.h"

namespace engine {

class Button final : public Behaviour {
public:
    SceneEvent onClick;
    bool interactable = true;

    // Tints of the button's own image, by state: multiplied into its colour.
    glm::vec4 normalColor = {1, 1, 1, 1};
    glm::vec4 highlightedColor = {0.96f, 0.96f, 0.96f, 1};
    glm::vec4 pressedColor = {0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};

    // A press released over the button: fires onClick when it can be used.
    // Returns whether it fired.
    bool Click() {
        if (!interactable || !IsActiveAndEnabled()) return false;
        onClick.Invoke();
        return true;
    }
};

} // namespace engine
