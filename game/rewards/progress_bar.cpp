/*
 * Keeps a target fraction and moves the slider toward it at each Update, so the bar glides while
 * the number changes at once.
 */
#include "game/rewards/progress_bar.h"

#include <algorithm>
#include <string>

#include "engine/time.h"

namespace Ostrell {
namespace {

constexpr float kEaseRate = 10;

} // namespace

void ProgressBar::SetMaxValue(int maxValue) {
    _maxVal = maxValue;
    if (slider) slider->maxValue = static_cast<float>(maxValue);
    SetProgress(0);
}

void ProgressBar::SetProgress(int val) {
    // A val of 40 gives a target of 0.4.
    _currentVal = static_cast<float>(val) / 100;
    if (progressText) progressText->text = std::to_string(val) + (showPercentage ? "%" : "");
}

void ProgressBar::Update() {
    engine::Slider* bar = slider.Get();
    if (!bar) return;
    const float value = bar->value();
    // The clamp stops a long frame from passing the target.
    bar->SetValue(value + (_currentVal - value) * std::clamp(engine::Time::deltaTime() * kEaseRate, 0.0f, 1.0f));
}

} // namespace Ostrell
