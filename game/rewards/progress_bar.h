#pragma once
// A bar that eases toward its target percentage and writes the number.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Ostrell {

class ProgressBar final : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider; // range 0 to 1 when driven by percents
    engine::Ref<engine::Image> filler;
    engine::Ref<engine::Text> progressText; // optional
    bool showPercentage = false;
    int _maxVal = 0;
    float _currentVal = 0; // the slider's target (percent / 100)

    void SetMaxValue(int maxValue);
    void SetProgress(int val);
    void Update() override;
};

} // namespace Ostrell
