/*
 * Turns three stored on/off settings into bars and scene events. Each button method flips its
 * stored number and then runs Refresh, which reads the store again and fires the on or off event
 * of each setting. The mute methods set or clear the mute flag on the sound service's sources and
 * leave the store alone.
 */
#include "game/hud/settings_manager.h"

#include "engine/prefs.h"
#include "game/core/stored_key_constants.h"
#include "game/hud/sound_manager.h"

namespace {

void EnsureEvents(OnOffSystem& system) {
    if (!system.OnSystemEvent) system.OnSystemEvent.emplace();
    if (!system.OffSystemEvent) system.OffSystemEvent.emplace();
}

// A button press: 0 or less (on) becomes 1 (off), anything above 0 becomes 0.
void Flip(const std::string& key) {
    engine::Store& store = engine::Prefs();
    store.SetInt(key, store.GetInt(key) <= 0 ? 1 : 0);
}

} // namespace

void SettingsManager::Awake() { Instance = this; }

void SettingsManager::Start() {
    EnsureEvents(sound);
    EnsureEvents(vibration);
    EnsureEvents(music);
    Refresh();
}

// All three settings are shown anew even when only one was flipped, so the events of unchanged
// settings fire again and their listeners must bear repeats.
void SettingsManager::Refresh() {
    Refresh(StoredKeyConstants::vibrate, vibration);
    Refresh(StoredKeyConstants::sound, sound);
    Refresh(StoredKeyConstants::music, music);
}

void SettingsManager::Refresh(const std::string& myPlayerPrefs, OnOffSystem& onOffSystem) {
    // A stored 1 means off: the bar shows and OffSystemEvent fires. A stored 0 hides the bar and
    // fires OnSystemEvent.
    const bool off = engine::Prefs().GetInt(myPlayerPrefs) > 0;
    if (onOffSystem.OnAndOffBar) onOffSystem.OnAndOffBar->SetActive(off);
    const auto& event = off ? onOffSystem.OffSystemEvent : onOffSystem.OnSystemEvent;
    if (event) event->Invoke();
}

void SettingsManager::SoundBtn() {
    Flip(StoredKeyConstants::sound);
    Refresh();
}

void SettingsManager::MusicBtn() {
    Flip(StoredKeyConstants::music);
    Refresh();
}

void SettingsManager::VibrationBtn() {
    Flip(StoredKeyConstants::vibrate);
    Refresh();
}

void SettingsManager::SoundOn() {
    if (auto* source = SoundManager::Instance().sound.Get()) source->mute = false;
}

void SettingsManager::SoundOff() {
    if (auto* source = SoundManager::Instance().sound.Get()) source->mute = true;
}

void SettingsManager::MusicOn() {
    if (auto* source = SoundManager::Instance().bgMusic.Get()) source->mute = false;
}

void SettingsManager::MusicOff() {
    if (auto* source = SoundManager::Instance().bgMusic.Get()) source->mute = true;
}
