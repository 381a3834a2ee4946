#pragma once
// Where a source is heard: its loudness by its distance from the listener
// and its place between the ears by its direction, for the share of it that
// is 3D (spatialBlend); the rest is heard in the middle at full level.

#include <glm/glm.hpp>

namespace engine {
class AudioSource;
}

namespace platform {

struct StereoGain {
    float left = 0;
    float right = 0;
};

struct Ears {
    glm::vec3 position{0};
    glm::vec3 right{1, 0, 0}; // unit length
};

// 1 up to the source's min distance, by its rolloff to 0 at its max distance.
float Rolloff(const engine::AudioSource& source, float distance);

// Each channel's gain for a source heard by `ears` (none: heard in the
// middle at full level). Equal power: left² + right² stays 2, and a source
// straight ahead or behind is 1 on each side.
StereoGain SpatialGain(const engine::AudioSource& source, const Ears* ears);

} // namespace platform
