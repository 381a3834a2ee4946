#include "platform/render/render_scale.h"

#include <cmath>
#include <iterator>

namespace platform {

namespace {
constexpr int kStepCount = static_cast<int>(std::size(RenderScale::kSteps));
}

RenderScale::RenderScale(Budget budget) : budget_(budget) {
    while (smallestStep_ + 1 < kStepCount && kSteps[smallestStep_ + 1] >= budget_.smallest - 1e-6f) ++smallestStep_;
}

void RenderScale::Observe(double cpuSeconds, double wallSeconds) {
    if (!(cpuSeconds >= 0) || !(wallSeconds > 0)) return;
    cpu_ += cpuSeconds;
    wall_ += wallSeconds;
    // A period's frames add up to it only to rounding.
    if (wall_ < budget_.seconds * (1 - 1e-9)) return;
    Judge(cpu_ / wall_);
    cpu_ = 0;
    wall_ = 0;
}

void RenderScale::Judge(double cores) {
    const float now = kSteps[step_];
    if (cores > budget_.cores) {
        // As if all of the cost were the world's pixels: straight to the
        // step that would fit, at least one down.
        const double fits = now * std::sqrt(budget_.cores / cores);
        int step = step_ + 1;
        while (step < smallestStep_ && kSteps[step] > fits) ++step;
        if (step <= smallestStep_) step_ = step;
        return;
    }
    if (step_ == 0) return;
    // Up one step only when even a cost all in the pixels would still fit:
    // the part that is not (the game, the shadow map, the UI) keeps it from
    // going back and forth.
    const double larger = kSteps[step_ - 1] / now;
    if (cores * larger * larger <= budget_.cores) --step_;
}

} // namespace platform
