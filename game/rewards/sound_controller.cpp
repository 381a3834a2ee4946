/*
 * Awake puts three audio sources on one object and fills a map from clip name to clip; sounds are
 * then played by name or by clip. Both ways end in PlaySound, which moves one shared slot index
 * round the three sources. Stopping everything and finding a source by name do not use the slots:
 * they walk the audio sources found on that object.
 */
#include "game/rewards/sound_controller.h"

#include "engine/log.h"
#include "game/core/scene_field.h"

namespace Ostrell {

void SoundController::Awake() {
    instance = this;
    if (!AudioListenerObject) {
        ReportMissingField("SoundController", "AudioListenerObject");
    } else {
        for (auto& slot : audioSourceSlots) slot = &AudioListenerObject->AddComponent<engine::AudioSource>();
    }
    // Empty entries are skipped because the clip's own name is read to make the key.
    for (const engine::AudioClipRef& clip : sounds)
        if (clip) _soundsMap[clip->name] = clip;
}

engine::AudioSource* SoundController::PlaySoundEffect(std::string_view name, bool loop, float volume) {
    if (name.empty()) return nullptr;
    return PlaySound(GetSoundByName(name), loop, volume);
}

engine::AudioSource* SoundController::PlaySound(const engine::AudioClipRef& clip, bool loop, float volume) {
    if (!clip) return nullptr;
    // The index starts at -1, so plays use slots 0, 1, 2 and then 0 again. It moves on even when
    // the slot it reaches turns out to be empty.
    audioSlotIndex = audioSlotIndex + 1 >= static_cast<int>(audioSourceSlots.size()) ? 0 : audioSlotIndex + 1;
    engine::AudioSource* source = audioSourceSlots[static_cast<std::size_t>(audioSlotIndex)].Get();
    if (!source) {
        engine::Log::Error("SoundController: audio source slot " + std::to_string(audioSlotIndex) + " is missing");
        return nullptr;
    }
    // The slot may still be playing an older sound, which ends here before its clip is replaced.
    source->Stop();
    source->clip = clip;
    source->loop = loop;
    source->volume = volume;
    source->Play();
    return source;
}

engine::AudioClipRef SoundController::GetSoundByName(std::string_view name) const {
    if (name.empty()) return nullptr;
    const auto found = _soundsMap.find(name);
    return found == _soundsMap.end() ? nullptr : found->second;
}

void SoundController::StopSound(engine::AudioSource* source) {
    if (source) source->Stop();
}

std::vector<engine::AudioSource*> SoundController::Sources() const {
    std::vector<engine::AudioSource*> sources;
    if (AudioListenerObject) AudioListenerObject->GetComponents(sources);
    return sources;
}

void SoundController::StopAllSounds() {
    for (engine::AudioSource* source : Sources())
        if (source->clip && source->isPlaying()) source->Stop();
}

engine::AudioSource* SoundController::GetAudioSource(std::string_view name) const {
    const engine::AudioClipRef clip = GetSoundByName(name);
    for (engine::AudioSource* source : Sources())
        if (source->clip == clip) return source;
    return nullptr;
}

} // namespace Ostrell
