#pragma once

#include <algorithm>
#include <cmath>

#include "engine/component.h"
#include "engine/scene_event.h"

namespace engine {

class Slider final : public Behaviour {
public:
    BasicSceneEvent<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;

    // Always within the range, even after the range changes.
    float value() const { return Constrain(value_); }
    // Clamped to the range (and rounded for whole numbers); fires
    // onValueChanged when the value changes. NaN is ignored.
    void SetValue(float v) {
        if (std::isnan(v)) return;
        v = Constrain(v);
        const bool changed = v != value();
        value_ = v;
        if (changed) onValueChanged.Invoke(v);
    }
    float normalizedValue() const {
        return maxValue == minValue ? 0 : (value() - minValue) / (maxValue - minValue);
    }

private:
    float Constrain(float v) const {
        v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
        return wholeNumbers ? std::round(v) : v;
    }
    float value_ = 0;
};

} // namespace engine
