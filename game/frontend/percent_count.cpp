#include "game/frontend/percent_count.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/time.h"

namespace {

constexpr int kFull = 100;
constexpr float kPauseAfterCount = 0.5f;

// The share counted so far, 0 to 1. A duration of zero, less or NaN has
// nothing to wait for; dividing by it would give NaN, whose floor is no int.
float Progress(float elapsed, float duration) {
    if (!(duration > 0)) return 1;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

} // namespace

engine::Routine RunPercentCount(PercentCount count) {
    int percent = 0;
    float elapsed = 0;
    // The first frame always counts; only then does a full count end it.
    for (bool first = true; first || percent < kFull; first = false) {
        elapsed += engine::Time::deltaTime();
        const float progress = Progress(elapsed, count.duration);
        const int reached = static_cast<int>(std::floor(progress * kFull));
        // The label and the bar move only when the percent changes, so the
        // scene's own text stays up until 1 % and the bar moves in whole steps.
        if (reached != percent) {
            percent = reached;
            if (count.label) count.label->text = std::to_string(reached) + "%";
            if (count.bar) count.bar->SetFillAmount(progress);
        }
        co_await engine::NextFrame();
    }
    if (count.label) count.label->text = count.completionText;
    if (count.bar) count.bar->SetFillAmount(1);
    if (count.onCounted) count.onCounted();
    co_await engine::Wait{kPauseAfterCount};
    if (count.endAction) count.endAction();
}
