/*
 * Builds the "SoundManager" object with a looping source for music, a second source for effects
 * and the clips they play. Each source is routed into its own mixer group, and the
 * SoundSettingsMixing beside the service holds those same groups, so muting a group there silences
 * its source.
 */
#include "scenes/sound_service.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "scenes/sound_settings_mixing.h"

namespace {

// Set on the music source itself; the next constant goes to the group that source plays into.
constexpr float kMusicVolume = 0.6f;
// The music sits under the effects.
constexpr float kMusicGroupVolume = 0.5f;

void AddClips(SoundManager& service) {
    service.ButtonSound = engine::MakeAudioClip("ButtonClick", 0.2f);
    service.audioClip_ObjectiveCompleted = engine::MakeAudioClip("ObjectiveCompleted", 1.6f);
    service.audioClip_ObjectiveAssigned = engine::MakeAudioClip("ObjectiveAssigned", 1.1f);
    service.audioClip_Coin = engine::MakeAudioClip("Coin", 0.6f);
    service.audioClip_Eat = engine::MakeAudioClip("Eat", 1.2f);
    service.audioClip_Drink = engine::MakeAudioClip("Drink", 1.4f);
    service.audioClip_Mana = engine::MakeAudioClip("Mana", 0.9f);
    service.mainMenuMusic = engine::MakeAudioClip("MainMenuTheme", 96.0f);
    service.CutSceneMusic = engine::MakeAudioClip("CutSceneTheme", 64.0f);
    service.gameplayMusic = {
        engine::MakeAudioClip("GameplayMorning", 142.0f),
        engine::MakeAudioClip("GameplayPoolside", 128.5f),
        engine::MakeAudioClip("GameplayEvening", 156.0f),
    };
}

} // namespace

SoundManager& BuildSoundService(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("SoundManager");
    auto& service = object.AddComponent<SoundManager>();

    auto& music = object.AddComponent<engine::AudioSource>();
    music.loop = true;
    music.volume = kMusicVolume;
    auto& effects = object.AddComponent<engine::AudioSource>();
    // Must share the service's object: its check looks for the SoundManager with GetComponent, and
    // elsewhere would fail and leave the settings without effect.
    auto& mixing = object.AddComponent<SoundSettingsMixing>();
    mixing.effects = engine::MakeAudioMixerGroup("Effects");
    mixing.music = engine::MakeAudioMixerGroup("Music", kMusicGroupVolume);
    music.outputAudioMixerGroup = mixing.music;
    effects.outputAudioMixerGroup = mixing.effects;
    // Both sources have the same type on one object, so the service is handed each one instead of
    // looking it up by type.
    service.bgMusic = &music;
    service.sound = &effects;
    // A child, so it moves to the persistent set with the service.
    service.soundEffectSource = &scene.CreateObject("SoundEffects", &object.transform());

    AddClips(service);
    return service;
}
