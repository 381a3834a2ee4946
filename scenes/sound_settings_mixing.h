#pragma once
// The mixing of the scenes' sound: every effect (the service's interface and
// reward sounds, the effect hub's world and tool sounds, the footsteps, the
// rewards' clips, the typed texts) plays through the effects group, the music
// through the music group, and the stored "sound" and "music" settings mute
// the two groups. Read every frame, so a change is heard at once, in the menu
// or in play. The game's own code mutes only the service's two sources; the
// rest is left to this mixing. It sits beside the sound service and acts only
// while that service is the live one.

#include "engine/audio/audio_mixer_group.h"
#include "engine/component.h"

class SoundSettingsMixing final : public engine::Behaviour {
public:
    engine::AudioMixerGroupRef effects;
    engine::AudioMixerGroupRef music;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool BesideTheLiveService() const;
    void Apply();
};
