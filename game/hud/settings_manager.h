#pragma once
// The settings panel: shows each stored setting, flips it on a button press and
// fires the scene's event for the new state.

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene_event.h"

struct OnOffSystem {
    engine::Ref<engine::GameObject> OnAndOffBar; // shown while the setting is off
    std::optional<engine::SceneEvent> OnSystemEvent;
    std::optional<engine::SceneEvent> OffSystemEvent;
};

class SettingsManager final : public engine::Behaviour {
public:
    static inline engine::Ref<SettingsManager> Instance;
    OnOffSystem vibration;
    OnOffSystem sound;
    OnOffSystem music;

    void Refresh();
    void Refresh(const std::string& myPlayerPrefs, OnOffSystem& onOffSystem);
    void SoundBtn();
    void MusicBtn();
    void VibrationBtn();
    void SoundOn();
    void SoundOff();
    void MusicOn();
    void MusicOff();
    void VibrationOn() {}
    void VibrationOff() {}

    void Awake() override;
    void Start() override;
};
