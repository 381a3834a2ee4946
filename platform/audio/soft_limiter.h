#pragma once
// The last stage of the mix: untouched up to the knee, then bent smoothly
// towards the ceiling, which it never reaches, so no sum of sounds clips.

#include <cmath>

namespace platform {

inline constexpr float kLimiterKnee = 0.6f;
inline constexpr float kLimiterCeiling = 0.95f;

inline float SoftLimit(float x) {
    const float size = std::abs(x);
    if (size <= kLimiterKnee) return x;
    constexpr float room = kLimiterCeiling - kLimiterKnee;
    return std::copysign(kLimiterKnee + room * std::tanh((size - kLimiterKnee) / room), x);
}

} // namespace platform
