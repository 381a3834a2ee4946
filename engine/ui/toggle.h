/*
 * Keeps an on/off value that a click flips, and tells listeners only when it really changes.
 */
#pragma once

#include "engine/component.h"
#include "engine/scene_event.h"

namespace engine {

class Toggle final : public Behaviour {
public:
    BasicSceneEvent<bool> onValueChanged;
    bool interactable = true;

    bool isOn() const { return isOn_; }
    // Fires onValueChanged when the value changes.
    void SetIsOn(bool on) {
        if (on == isOn_) return;
        // Stored before the event fires, so a listener that reads isOn() already sees the new
        // value.
        isOn_ = on;
        onValueChanged.Invoke(on);
    }
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    bool Click() {
        if (!interactable || !IsActiveAndEnabled()) return false;
        SetIsOn(!isOn_);
        return true;
    }

private:
    bool isOn_ = false;
};

} // namespace engine
