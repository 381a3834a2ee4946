#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/transform.h"

namespace platform {

AudioMixer::AudioMixer(ClipBank& clips, float longestFrame)
    : clips_(clips), maxFrames_(static_cast<std::size_t>(std::ceil(longestFrame * clips.sampleRate())) + 1) {
    buffer_.resize(maxFrames_ * kChannels);
}

float AudioMixer::DistanceGain(const engine::AudioSource& source, const glm::vec3* listener) {
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    if (blend <= 0 || !listener) return 1;
    const float near = std::max(source.minDistance, 1e-3f);
    const float far = std::max(source.maxDistance, near);
    const float distance = std::clamp(glm::length(source.transform().position() - *listener), near, far);
    return 1 - blend + blend * (near / distance);
}

void AudioMixer::AddVoice(const ClipSamples& clip, double start, float clipLength, float pitch, bool loop, float gain,
                          std::size_t frames) {
    const std::vector<float>& samples = clip.samples;
    if (samples.empty() || gain <= 0 || pitch <= 0) return;
    const double rate = clips_.sampleRate();
    const double length = loop ? clipLength : 0; // the engine's clip length is the loop point
    const double step = pitch / rate;
    const double period = clip.period > 0 ? clip.period * rate : static_cast<double>(samples.size());
    double t = start;
    float* out = buffer_.data();
    for (std::size_t i = 0; i < frames; ++i, t += step) {
        if (length > 0 && t >= length) t -= length;
        if (t < 0) continue; // started within this frame
        double at = t * rate;
        if (clip.period > 0) at = std::fmod(at, period);
        const auto index = static_cast<std::size_t>(at);
        if (index >= samples.size()) continue; // after the end of a shorter file
        const float frac = static_cast<float>(at - static_cast<double>(index));
        const float next = index + 1 < samples.size() ? samples[index + 1] : (clip.period > 0 ? samples[0] : 0.0f);
        const float v = (samples[index] + (next - samples[index]) * frac) * gain;
        out[i * 2] += v;
        out[i * 2 + 1] += v;
    }
}

std::span<const float> AudioMixer::MixFrame(float dt) {
    const double exact = std::max(0.0f, dt) * static_cast<double>(sampleRate()) + owed_;
    // A little slack, so float frame times of 1/50 s give their 882 samples.
    auto frames = static_cast<std::size_t>(std::max(0.0, exact + 1e-3));
    owed_ = exact - static_cast<double>(frames);
    frames = std::min(frames, maxFrames_);
    std::fill(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(frames * kChannels), 0.0f);

    const float master = engine::AudioListener::volume();
    if (engine::AudioListener::pause() || master <= 0) return {buffer_.data(), frames * kChannels};
    glm::vec3 listenerPosition{0};
    const glm::vec3* listener = nullptr;
    if (const engine::Camera* camera = engine::Camera::main()) {
        listenerPosition = camera->transform().position();
        listener = &listenerPosition;
    }

    for (const engine::AudioSource* source : engine::AudioSource::All()) {
        if (source->mute || source->paused() || !source->IsActiveAndEnabled()) continue;
        const float pitch = std::max(0.0f, source->pitch);
        // The engine advanced the source over this frame already, so the
        // frame's stretch ends where the source stands now.
        const double span = static_cast<double>(dt) * pitch;
        const float gain = std::clamp(source->volume, 0.0f, 1.0f) * master * DistanceGain(*source, listener);
        if (source->isPlaying() && source->clip) {
            const engine::AudioClip& clip = *source->clip;
            double start = source->time() - span;
            if (source->loop && start < 0 && clip.length > 0) start += clip.length;
            AddVoice(clips_.For(clip), start, clip.length, pitch, source->loop, gain, frames);
        }
        for (const engine::AudioSource::OneShot& shot : source->oneShots()) {
            if (!shot.clip) continue;
            const double start = shot.clip->length - shot.remaining - span;
            AddVoice(clips_.For(*shot.clip), start, shot.clip->length, pitch, false,
                     gain * std::max(0.0f, shot.volumeScale), frames);
        }
    }
    return {buffer_.data(), frames * kChannels};
}

} // namespace platform
