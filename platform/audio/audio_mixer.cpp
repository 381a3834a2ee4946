#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "platform/audio/soft_limiter.h"

namespace platform {

namespace {

constexpr std::size_t kVoiceRoom = 64;
// How far the engine's clock may stray from a play's own before it is a seek.
constexpr double kFollowSeconds = 0.002;

StereoGain Scaled(StereoGain gain, float by) { return {gain.left * by, gain.right * by}; }
bool Silent(StereoGain gain) { return gain.left <= 0 && gain.right <= 0; }

// Where a play stands `seconds` into its clip, in the clip's samples.
double SamplePosition(double seconds, double rate, double wrap) {
    const double at = seconds * rate;
    return wrap > 0 && at >= wrap ? std::fmod(at, wrap) : at;
}

} // namespace

AudioMixer::AudioMixer(ClipBank& clips, float longestFrame)
    : clips_(clips),
      maxFrames_(static_cast<std::size_t>(std::ceil(longestFrame * clips.sampleRate())) + 1),
      fadeFrames_(std::max<std::size_t>(1, static_cast<std::size_t>(kFadeSeconds * clips.sampleRate()))) {
    buffer_.resize(maxFrames_ * kChannels);
    voices_.reserve(kVoiceRoom);
}

AudioMixer::Voice* AudioMixer::Find(std::uint64_t id) {
    // The plays come in the same order every frame: look on from the last one.
    const std::size_t n = voices_.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t at = (searchFrom_ + k) % n;
        if (voices_[at].id == id) {
            searchFrom_ = at + 1;
            return &voices_[at];
        }
    }
    return nullptr;
}

double AudioMixer::Render(const ClipSamples& clip, double position, double step, double wrap, std::size_t count,
                          StereoGain from, StereoGain to, std::size_t glide) {
    const float* samples = clip.samples.data();
    const std::size_t size = clip.samples.size();
    const bool periodic = clip.period > 0;
    float* out = buffer_.data();
    std::size_t i = 0;
    if (position < 0) { // starts within this frame
        i = std::min(count, static_cast<std::size_t>(std::ceil(-position / step)));
        position += static_cast<double>(i) * step;
    }
    glide = std::min(glide, count);
    const float dl = (to.left - from.left) / static_cast<float>(std::max<std::size_t>(glide, 1));
    const float dr = (to.right - from.right) / static_cast<float>(std::max<std::size_t>(glide, 1));
    for (; i < count; ++i, position += step) {
        if (wrap > 0 && position >= wrap) position = position - wrap < wrap ? position - wrap : std::fmod(position, wrap);
        const auto index = static_cast<std::size_t>(position);
        if (index >= size) {
            if (wrap > 0) continue; // a file shorter than its loop: silence to the loop point
            break;
        }
        const float frac = static_cast<float>(position - static_cast<double>(index));
        const float next = index + 1 < size ? samples[index + 1] : (periodic ? samples[0] : 0.0f);
        const float v = samples[index] + (next - samples[index]) * frac;
        const bool gliding = i < glide;
        const float fi = static_cast<float>(i);
        const float left = gliding ? from.left + dl * fi : to.left;
        const float right = gliding ? from.right + dr * fi : to.right;
        out[i * 2] += v * left;
        out[i * 2 + 1] += v * right;
    }
    return position + static_cast<double>(count - std::min(i, count)) * step;
}

void AudioMixer::Hear(const Play& play, std::size_t frames) {
    Voice* voice = Find(play.id);
    if (!voice) {
        // One that begins within this frame begins on its clip's own attack;
        // one heard again mid-way (unpaused, unmuted, in range) fades in.
        const StereoGain from = play.start <= 0 ? play.gain : StereoGain{};
        voices_.push_back({play.id, play.clip, 0, play.step, play.wrap, from, true});
        voice = &voices_.back();
    }
    // A play that goes on carries on from where the last frame left it: the
    // engine's float clock, and a loop point that is not a whole number of
    // samples, would otherwise nudge it a little every frame. A jump (a seek)
    // is followed.
    double start = play.start;
    if (!voice->heard && voice->clip == play.clip && voice->position > 0 && start > 0) {
        double drift = std::abs(start - voice->position);
        if (play.wrap > 0) drift = std::min(drift, play.wrap - drift);
        if (drift < kFollowSeconds * sampleRate()) start = voice->position;
    }
    voice->clip = play.clip;
    voice->step = play.step;
    voice->wrap = play.wrap;
    voice->position = Render(*play.clip, start, play.step, play.wrap, frames, voice->gain, play.gain, fadeFrames_);
    voice->gain = play.gain;
    voice->heard = true;
}

void AudioMixer::FadeOut(const Voice& voice, std::size_t frames) {
    const double left = static_cast<double>(voice.clip->samples.size()) - voice.position;
    if (voice.wrap <= 0 && left <= voice.step * static_cast<double>(frames) + 1) {
        // It ran to its end within this frame: its tail as it is.
        Render(*voice.clip, voice.position, voice.step, 0, frames, voice.gain, voice.gain, 0);
        return;
    }
    const std::size_t fade = std::min(frames, fadeFrames_);
    Render(*voice.clip, voice.position, voice.step, voice.wrap, fade, voice.gain, {}, fade);
}

std::span<const float> AudioMixer::MixFrame(float dt) {
    const double exact = std::max(0.0f, dt) * static_cast<double>(sampleRate()) + owed_;
    // A little slack, so float frame times of 1/50 s give their 882 samples.
    auto frames = static_cast<std::size_t>(std::max(0.0, exact + 1e-3));
    owed_ = exact - static_cast<double>(frames);
    frames = std::min(frames, maxFrames_);
    if (frames == 0) return {};
    std::fill(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(frames * kChannels), 0.0f);
    for (Voice& voice : voices_) voice.heard = false;

    const double rate = sampleRate();
    const float master = engine::AudioListener::volume() * kMasterGain;
    if (!engine::AudioListener::pause() && master > 0) {
        Ears ears;
        const Ears* listener = nullptr;
        if (const engine::Camera* camera = engine::Camera::main()) {
            ears.position = camera->transform().position();
            ears.right = glm::normalize(camera->transform().right());
            listener = &ears;
        }
        const engine::AudioMixerGroupRef& fallback = engine::AudioListener::defaultGroup();
        for (const engine::AudioSource* source : engine::AudioSource::All()) {
            if (source->mute || source->paused() || !source->IsActiveAndEnabled()) continue;
            const engine::AudioMixerGroup* group =
                source->outputAudioMixerGroup ? source->outputAudioMixerGroup.get() : fallback.get();
            const float level = std::clamp(source->volume, 0.0f, 1.0f) * master * (group ? group->Gain() : 1.0f);
            if (level <= 0) continue;
            const StereoGain gain = Scaled(SpatialGain(*source, listener), level);
            if (Silent(gain)) continue; // beyond its max distance: skipped, its clip runs on
            const float pitch = std::max(0.0f, source->pitch);
            if (pitch <= 0) continue;
            // The engine advanced the source over this frame already, so the
            // frame's stretch ends where the source stands now.
            const double span = static_cast<double>(dt) * pitch;
            const double step = pitch;
            if (source->isPlaying() && source->clip) {
                const engine::AudioClip& clip = *source->clip;
                const ClipSamples& samples = clips_.For(clip);
                if (!samples.samples.empty()) {
                    const double wrap = samples.period > 0 ? static_cast<double>(samples.samples.size())
                                        : source->loop   ? static_cast<double>(clip.length) * rate
                                                         : 0;
                    double start = source->time() - span;
                    if (source->loop && start < 0 && clip.length > 0) start += clip.length;
                    Hear({source->playId(), &samples, start < 0 ? start * rate : SamplePosition(start, rate, wrap), step,
                          wrap, gain},
                         frames);
                }
            }
            for (const engine::AudioSource::OneShot& shot : source->oneShots()) {
                if (!shot.clip || shot.volumeScale <= 0) continue;
                const ClipSamples& samples = clips_.For(*shot.clip);
                if (samples.samples.empty()) continue;
                const double wrap = samples.period > 0 ? static_cast<double>(samples.samples.size()) : 0;
                const double start = shot.clip->length - shot.remaining - span;
                Hear({shot.id, &samples, start < 0 ? start * rate : SamplePosition(start, rate, wrap), step, wrap,
                      Scaled(gain, shot.volumeScale)},
                     frames);
            }
        }
    }
    for (const Voice& voice : voices_)
        if (!voice.heard) FadeOut(voice, frames);
    std::erase_if(voices_, [](const Voice& voice) { return !voice.heard; });

    float* out = buffer_.data();
    for (std::size_t i = 0, n = frames * kChannels; i < n; ++i) out[i] = SoftLimit(out[i]);
    return {buffer_.data(), frames * kChannels};
}

} // namespace platform
