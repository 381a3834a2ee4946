#pragma once
// A keyframed curve set in the scene (easing, falloff). Between two keys it
// follows the cubic Hermite spline of their values and tangents; before the
// first key and after the last it holds their values.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keyframes);

    // Keys in time order; 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow start, slow finish.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
