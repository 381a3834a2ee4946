/*
 * Turns a source's distance and direction into two channel gains: Rolloff gives the level, and
 * SpatialGain blends it in and pans it.
 */
#include "platform/audio/spatial_gain.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/transform.h"

namespace platform {

namespace {

constexpr float kQuarterPi = 0.78539816f;
constexpr float kSqrt2 = 1.41421356f;

} // namespace

float Rolloff(const engine::AudioSource& source, float distance) {
    const float near = std::max(source.minDistance, 1e-3f);
    const float far = std::max(source.maxDistance, near);
    if (distance <= near) return 1;
    if (distance >= far) return 0;
    if (source.rolloffMode == engine::AudioSource::Rolloff::Linear) return (far - distance) / (far - near);
    // Shifts the near / distance curve so that it ends at 0: near 1, far 5 and distance 2 give
    // (0.5 - 0.2) / 0.8 = 0.375. Equal near and far have returned above, so neither division meets
    // a zero.
    const float atFar = near / far;
    return (near / distance - atFar) / (1 - atFar);
}

StereoGain SpatialGain(const engine::AudioSource& source, const Ears* ears) {
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    if (blend <= 0 || !ears) return {1, 1};
    const glm::vec3 toSource = source.transform().position() - ears->position;
    const float distance = glm::length(toSource);
    const float level = 1 - blend + blend * Rolloff(source, distance);
    const float side = distance > 1e-4f ? glm::dot(toSource / distance, ears->right) : 0.0f;
    // At full blend, side 1 gives a quarter turn, so left 0 and right 1.414; side 0 gives 1 on
    // both.
    const float angle = (blend * std::clamp(side, -1.0f, 1.0f) + 1) * kQuarterPi;
    return {level * kSqrt2 * std::cos(angle), level * kSqrt2 * std::sin(angle)};
}

} // namespace platform
