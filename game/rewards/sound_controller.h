#pragma once
// The rewards' own clip player: clips found by name, played over three
// sources in turn, so a fourth sound cuts off the first. It plays whatever
// the sound setting says.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace Ostrell {

class SoundController final : public engine::Behaviour {
public:
    static inline engine::Ref<SoundController> instance;
    engine::Ref<engine::GameObject> AudioListenerObject; // carries the sources
    std::vector<engine::AudioClipRef> sounds;            // names are unique
    std::array<engine::Ref<engine::AudioSource>, 3> audioSourceSlots;
    std::map<std::string, engine::AudioClipRef, std::less<>> _soundsMap;
    int audioSlotIndex = -1;

    void Awake() override;

    // The source used, or nullptr when nothing played.
    engine::AudioSource* PlaySoundEffect(std::string_view name, bool loop, float volume);
    engine::AudioSource* PlaySound(const engine::AudioClipRef& clip, bool loop, float volume);
    engine::AudioClipRef GetSoundByName(std::string_view name) const;
    void StopSound(engine::AudioSource* source);
    void StopAllSounds();
    // The first source whose clip is the named one; a name not in the map
    // finds a source without a clip.
    engine::AudioSource* GetAudioSource(std::string_view name) const;

private:
    std::vector<engine::AudioSource*> Sources() const;
};

} // namespace Ostrell
