/*
 * Sorts the keys once when a curve is made, then answers each time by finding the two keys around
 * it and blending them; the factories only choose tangents for two-key curves.
 */
#include "engine/animation_curve.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys_(std::move(keyframes)) {
    // Evaluate searches by time, so order matters. Stable: of inner keys sharing a time, the curve
    // runs up to the first given and leaves from the last, a jump.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, so span scales them to s. EaseInOut(0, 0, 2, 10) at
    // 0.5: s is 0.25, b weighs 0.15625, giving 1.5625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * span +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * b.inTangent * span;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float slope = timeEnd == timeStart ? 0 : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

} // namespace engine
