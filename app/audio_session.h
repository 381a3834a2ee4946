#pragma once
// What the runner hears: the mixer over the engine's audio state, feeding the
// sound card (a window run) and a WAV file (--audio-out). A headless run
// without --audio-out has none, and mixes nothing.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/clip_bank.h"
#include "platform/files/wav_file.h"

class AudioSession {
public:
    static constexpr int kSampleRate = 44100;

    // Null, with the reason in `error`, when the WAV file cannot be created.
    // A sound card that does not open is one warning in the log: the game
    // plays on silently.
    static std::unique_ptr<AudioSession> Open(bool toDevice, const std::filesystem::path& wavPath,
                                              std::string& error);

    // After each engine step of `dt` seconds.
    void AfterStep(float dt);
    // Finishes the WAV file; false, with the reason, when a write failed.
    [[nodiscard]] bool Close(std::string& error);

private:
    AudioSession() = default;

    std::unique_ptr<platform::ClipBank> clips_;
    std::unique_ptr<platform::AudioMixer> mixer_;
    std::unique_ptr<platform::AudioDevice> device_;
    std::unique_ptr<platform::WavWriter> wav_;
    std::filesystem::path wavPath_;
};
