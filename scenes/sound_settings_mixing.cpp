/*
 * Keeps the default audio group and both mute flags in step with the stored settings, reapplying
 * them every LateUpdate.
 */
#include "scenes/sound_settings_mixing.h"

#include "engine/audio/audio_source.h"
#include "engine/prefs.h"
#include "game/core/stored_key_constants.h"
#include "game/hud/sound_manager.h"

namespace {

// The setting counts as off, not on: a stored 1 mutes the group, 0 leaves it audible.
bool IsSwitchedOff(const std::string& key) { return engine::Prefs().GetInt(key) > 0; }

} // namespace

void SoundSettingsMixing::Awake() { Apply(); }

void SoundSettingsMixing::LateUpdate() { Apply(); }

void SoundSettingsMixing::OnDestroy() {
    // Clears the default only while it is still this component's group, so a removed duplicate
    // leaves the live one's in place.
    if (effects && engine::AudioListener::defaultGroup() == effects) engine::AudioListener::SetDefaultGroup(nullptr);
}

bool SoundSettingsMixing::BesideTheLiveService() const {
    const SoundManager* service = SoundManager::_instance.Get();
    return service && service == GetComponent<SoundManager>();
}

void SoundSettingsMixing::Apply() {
    // A later scene's copy of the service removes itself; its mixing stays out.
    if (!BesideTheLiveService()) return;
    if (engine::AudioListener::defaultGroup() != effects) engine::AudioListener::SetDefaultGroup(effects);
    if (effects) effects->mute = IsSwitchedOff(StoredKeyConstants::sound);
    if (music) music->mute = IsSwitchedOff(StoredKeyConstants::music);
}
