/*
 * Averages the CPU cost of frames over a stretch of real time and lengthens the frame period to
 * suit.
 */
#include "platform/core_pacer.h"

#include <algorithm>

namespace platform {

void CorePacer::Observe(double cpuSeconds, double wallSeconds) {
    // Negated comparisons, so NaN is dropped too and cannot stick in the sums.
    if (!(cpuSeconds >= 0) || !(wallSeconds >= 0)) return;
    cpu_ += cpuSeconds;
    wall_ += wallSeconds;
    ++frames_;
    if (wall_ < budget_.seconds) return;
    cpuPerFrame_ = cpu_ / frames_;
    cpu_ = 0;
    wall_ = 0;
    frames_ = 0;
}

double CorePacer::Period(double fastest) const {
    const double needed = cpuPerFrame_ / budget_.cores;
    // 0.019 s of CPU a frame at 0.95 cores needs 0.02 s. The max keeps the clamp's bounds in order
    // when `fastest` is above slowestPeriod.
    return std::clamp(needed, fastest, std::max(fastest, budget_.slowestPeriod));
}

} // namespace platform
