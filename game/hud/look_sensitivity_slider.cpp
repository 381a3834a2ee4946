#include "game/hud/look_sensitivity_slider.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/slider.h"

namespace Corvane {

void LookSensitivitySlider::Awake() {
    if (!slider) slider = GetComponent<engine::Slider>();
    engine::Slider* target = slider.Get();
    if (!target) return engine::Log::Error("LookSensitivitySlider: no slider to show the look sensitivity");
    target->minValue = kMin;
    target->maxValue = kMax;
    const engine::Ref<LookSensitivitySlider> self = this;
    target->onValueChanged.AddListener([self](float value) {
        LookSensitivitySlider* owner = self.Get();
        if (owner && !owner->showing_) engine::Prefs().SetFloat(kKey, value);
    });
}

void LookSensitivitySlider::OnEnable() {
    engine::Slider* target = slider.Get();
    if (!target) return;
    // A stored value outside the range shows at the nearest end and stays stored as it is.
    showing_ = true;
    target->SetValue(engine::Prefs().GetFloat(kKey, kDefault));
    showing_ = false;
}

} // namespace Corvane
