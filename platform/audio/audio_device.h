#pragma once
// The sound card: an SDL audio device fed from the main thread with each
// frame's mix, so the mixer never runs beside the game.

#include <memory>
#include <span>
#include <string>

namespace platform {

class AudioDevice {
public:
    // Null, with the reason in `error`, when no device opens.
    static std::unique_ptr<AudioDevice> Open(int sampleRate, int channels, std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Interleaved floats. A queue that runs far ahead of the card (a stall, a
    // slow card) is cut back, so the sound never lags the game for long.
    void Queue(std::span<const float> samples);
    const std::string& driver() const { return driver_; }

private:
    AudioDevice(unsigned id, unsigned maxQueuedBytes, std::string driver);

    unsigned id_;
    unsigned maxQueuedBytes_;
    std::string driver_;
};

} // namespace platform
