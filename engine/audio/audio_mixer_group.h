#pragma once
// A bus that sources play through: its volume scales them and its mute
// silences them, together, whatever each source is set to.

#include <memory>
#include <string>

namespace engine {

struct AudioMixerGroup {
    std::string name;
    float volume = 1;
    bool mute = false;

    float Gain() const { return mute ? 0.0f : volume; }
};
using AudioMixerGroupRef = std::shared_ptr<AudioMixerGroup>;

inline AudioMixerGroupRef MakeAudioMixerGroup(std::string name, float volume = 1) {
    return std::make_shared<AudioMixerGroup>(AudioMixerGroup{std::move(name), volume, false});
}

} // namespace engine
