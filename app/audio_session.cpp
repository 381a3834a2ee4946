/*
 * Mixes sound once per engine step and hands the same block to whichever outputs opened: a device,
 * a WAV file or both. Open decides the outputs, AfterStep feeds them, and Close ends them and
 * reports the WAV file's result.
 */
#include "app/audio_session.h"

#include "engine/log.h"

std::unique_ptr<AudioSession> AudioSession::Open(bool toDevice, const std::filesystem::path& wavPath,
                                                 std::string& error) {
    std::unique_ptr<AudioSession> session(new AudioSession());
    if (!wavPath.empty()) {
        session->wav_ = platform::WavWriter::Create(wavPath, kSampleRate, platform::AudioMixer::kChannels, error);
        if (!session->wav_) return nullptr;
        session->wavPath_ = wavPath;
    }
    if (toDevice) {
        std::string reason;
        session->device_ = platform::AudioDevice::Open(kSampleRate, platform::AudioMixer::kChannels, reason);
        if (!session->device_) engine::Log::Warning("No sound: the audio device cannot be opened (" + reason + ")");
    }
    // mixer_ stays null here, which makes AfterStep return at once, and Close has no file to fail
    // on.
    if (!session->device_ && !session->wav_) return session; // nothing to feed
    session->clips_ = std::make_unique<platform::ClipBank>(kSampleRate);
    session->mixer_ = std::make_unique<platform::AudioMixer>(*session->clips_);
    return session;
}

void AudioSession::AfterStep(float dt) {
    if (!mixer_) return;
    const std::span<const float> mix = mixer_->MixFrame(dt);
    if (device_) device_->Queue(mix);
    if (wav_) wav_->Write(mix);
}

bool AudioSession::Close(std::string& error) {
    device_.reset();
    if (!wav_) return true;
    const bool ok = wav_->Close();
    // The reason is taken from the writer before the reset below destroys it.
    if (!ok) error = "cannot write the sound to '" + wavPath_.string() + "': " + wav_->failure();
    wav_.reset();
    return ok;
}
