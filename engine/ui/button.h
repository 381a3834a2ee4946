#pragma once

#include "engine/component.h"
#include "engine/scene_event.h"

namespace engine {

class Button final : public Behaviour {
public:
    SceneEvent onClick;
    bool interactable = true;

    // A press released over the button: fires onClick when it can be used.
    // Returns whether it fired.
    bool Click() {
        if (!interactable || !IsActiveAndEnabled()) return false;
        onClick.Invoke();
        return true;
    }
};

} // namespace engine
