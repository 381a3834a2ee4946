#pragma once
// The settings panels' look-sensitivity slider: it shows the stored
// "MouseSensivity" each time its panel opens and stores its value under that
// key whenever the player moves it; the look reads the key every frame, so a
// change turns the view by the new amount at once.

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Slider;
}

namespace Corvane {

class LookSensitivitySlider final : public engine::Behaviour {
public:
    static constexpr const char* kKey = "MouseSensivity";
    static constexpr float kDefault = 1;
    static constexpr float kMin = 0.2f;
    static constexpr float kMax = 3;

    engine::Ref<engine::Slider> slider; // on the same object when left empty

    void Awake() override;
    void OnEnable() override;

private:
    bool showing_ = false; // setting the stored value is no change of the player's
};

} // namespace Corvane
