#pragma once
// The one sound service of the run: music by scene, and interface and reward
// sounds on throw-away sources so any number may overlap.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace engine {
class Scene;
}

class SoundManager final : public engine::Behaviour {
public:
    static inline engine::Ref<SoundManager> _instance;
    // The live service, found or created on first use; never null.
    static SoundManager& Instance();

    engine::Ref<engine::AudioSource> bgMusic;
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::GameObject> soundEffectSource;
    engine::AudioClipRef ButtonSound;
    engine::AudioClipRef audioClip_ObjectiveCompleted;
    engine::AudioClipRef audioClip_ObjectiveAssigned;
    engine::AudioClipRef audioClip_Coin;
    engine::AudioClipRef audioClip_Eat;
    engine::AudioClipRef audioClip_Drink;
    engine::AudioClipRef audioClip_Mana;
    engine::AudioClipRef mainMenuMusic;
    engine::AudioClipRef CutSceneMusic;
    std::vector<engine::AudioClipRef> gameplayMusic;

    void PlaySoundEffect(const engine::AudioClipRef& soundClip, float volume);
    void PlayClip(const engine::AudioClipRef& clip, float volume);
    void PlayMusicForCurrentScene();
    void PlayRandomGameplayMusic();
    void OnSceneLoaded(const engine::Scene& scene);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayMusic(const engine::AudioClipRef& clip);
    bool hasStarted_ = false;
};
