#pragma once
// Turns the engine's audio state into samples: after each frame, the stretch
// of every playing source and one-shot that the frame covered, at the
// source's volume and pitch, silenced by mute and by the listener's pause,
// scaled by the listener's volume, and, for 3D sources, faded with their
// distance from the listener (the main camera). Reads the engine, never
// changes it; a steady frame allocates nothing.

#include <cstddef>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/clip_bank.h"

namespace engine {
class AudioSource;
}

namespace platform {

class AudioMixer {
public:
    static constexpr int kChannels = 2;

    // Frames longer than `longestFrame` seconds are mixed as that long.
    explicit AudioMixer(ClipBank& clips, float longestFrame = 0.5f);

    // The sound of the frame that just ran `dt` seconds, interleaved stereo
    // floats, valid until the next call. The sample counts of successive
    // frames add up to the elapsed time exactly.
    std::span<const float> MixFrame(float dt);
    int sampleRate() const { return clips_.sampleRate(); }

    // The gain of a source for a listener at `listener` (none: no listener,
    // 3D sources are heard at full volume).
    static float DistanceGain(const engine::AudioSource& source, const glm::vec3* listener);

private:
    void AddVoice(const ClipSamples& samples, double start, float clipLength, float pitch, bool loop, float gain,
                  std::size_t frames);

    ClipBank& clips_;
    std::vector<float> buffer_;
    std::size_t maxFrames_;
    double owed_ = 0; // fractions of a sample carried to the next frame
};

} // namespace platform
