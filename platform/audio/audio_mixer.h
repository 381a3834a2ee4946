#pragma once
// Turns the engine's audio state into samples: after each frame, the stretch
// of every playing source and one-shot that the frame covered, at the
// source's volume and pitch and its group's volume, silenced by mute (the
// source's or its group's) and by the listener's pause, scaled by the
// listener's volume, and, for 3D sources, placed between the ears and faded
// with their distance from the listener (the main camera). Sums in floating
// point under a master gain and a soft limiter, so the mix never clips.
//
// It remembers each play it heard the frame before, so nothing starts or
// stops with a step: a play that is stopped, paused, muted or cut fades out
// over kFadeSeconds from where it was, one that comes back fades in, and a
// change of level glides over as long. Reads the engine, never changes it; a
// steady frame allocates nothing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/clip_bank.h"
#include "platform/audio/spatial_gain.h"

namespace engine {
class AudioSource;
}

namespace platform {

class AudioMixer {
public:
    static constexpr int kChannels = 2;
    // Room for several effects at once before the limiter bends the sum.
    static constexpr float kMasterGain = 0.7f;
    static constexpr float kFadeSeconds = 0.005f;

    // Frames longer than `longestFrame` seconds are mixed as that long.
    explicit AudioMixer(ClipBank& clips, float longestFrame = 0.5f);

    // The sound of the frame that just ran `dt` seconds, interleaved stereo
    // floats, valid until the next call. The sample counts of successive
    // frames add up to the elapsed time exactly.
    std::span<const float> MixFrame(float dt);
    int sampleRate() const { return clips_.sampleRate(); }
    // The plays mixed (or fading out) in the last frame.
    std::size_t voices() const { return voices_.size(); }

private:
    // One play of a clip as the last frame left it.
    struct Voice {
        std::uint64_t id;
        const ClipSamples* clip;
        double position; // in the clip's samples, where the last frame ended
        double step;     // clip samples per output sample (the pitch)
        double wrap;     // where the position starts over; 0: plays once
        StereoGain gain;
        bool heard;
    };
    struct Play {
        std::uint64_t id;
        const ClipSamples* clip;
        double start; // clip samples; below 0: starts within the frame
        double step;
        double wrap;
        StereoGain gain;
    };

    void Hear(const Play& play, std::size_t frames);
    void FadeOut(const Voice& voice, std::size_t frames);
    // Adds `count` frames of the clip from `position` into the buffer, the
    // gains gliding from `from` to `to` over the first `glide` frames; returns
    // the position after them.
    double Render(const ClipSamples& clip, double position, double step, double wrap, std::size_t count,
                  StereoGain from, StereoGain to, std::size_t glide);
    Voice* Find(std::uint64_t id);

    ClipBank& clips_;
    std::vector<float> buffer_;
    std::vector<Voice> voices_;
    std::size_t maxFrames_;
    std::size_t fadeFrames_;
    std::size_t searchFrom_ = 0;
    double owed_ = 0; // fractions of a sample carried to the next frame
};

} // namespace platform
