#pragma once
// The samples of every clip the scenes name: the file of that name in the
// audio folder (<name>.wav, else <name>.ogg) when there is one, else the
// generated stand-in. Made on a clip's first use and kept for the run; a
// file that does not decode is logged once and its stand-in used.

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "platform/audio/clip_synth.h"

namespace platform {

class ClipBank {
public:
    // `folder` empty: the game's assets/audio.
    explicit ClipBank(int sampleRate, std::filesystem::path folder = {});

    const ClipSamples& For(const engine::AudioClip& clip);
    int sampleRate() const { return sampleRate_; }
    std::size_t size() const { return clips_.size(); }

private:
    int sampleRate_;
    std::filesystem::path folder_;
    std::unordered_map<std::string, ClipSamples> clips_;
};

} // namespace platform
