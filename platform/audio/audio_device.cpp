#include "platform/audio/audio_device.h"

#include <SDL2/SDL.h>

#include <utility>
#include <vector>

namespace platform {

namespace {

// How far ahead of the card the game may run before the queue is dropped.
constexpr float kMaxQueuedSeconds = 0.25f;
// Silence queued ahead at the start, so a late frame does not starve the card.
constexpr float kLeadSeconds = 0.05f;

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(int sampleRate, int channels, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = 1024;
    SDL_AudioSpec got{};
    // SDL converts to whatever the card takes.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (id == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const std::vector<float> lead(static_cast<std::size_t>(kLeadSeconds * static_cast<float>(sampleRate)) *
                                  static_cast<std::size_t>(channels));
    SDL_QueueAudio(id, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
    SDL_PauseAudioDevice(id, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    const auto maxBytes = static_cast<unsigned>(kMaxQueuedSeconds * static_cast<float>(sampleRate * channels) *
                                                static_cast<float>(sizeof(float)));
    return std::unique_ptr<AudioDevice>(new AudioDevice(id, maxBytes, driver ? driver : "?"));
}

AudioDevice::AudioDevice(unsigned id, unsigned maxQueuedBytes, std::string driver)
    : id_(id), maxQueuedBytes_(maxQueuedBytes), driver_(std::move(driver)) {}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Queue(std::span<const float> samples) {
    if (samples.empty()) return;
    if (SDL_GetQueuedAudioSize(id_) > maxQueuedBytes_) SDL_ClearQueuedAudio(id_);
    SDL_QueueAudio(id_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

} // namespace platform
