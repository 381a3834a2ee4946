/*
 * Turns each named sound call into a play on one shared source. The public methods pass a clip and
 * its field name to PlayToolSound or PlayOneShot, which check the clip first and then fetch the
 * source through Source. Whatever is missing is logged under that name and the call ends without a
 * sound. Awake publishes the instance and Start looks up the source, so a sound asked for in
 * between depends on what audioSource already holds.
 */
#include "game/hud/audio_manager.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "game/core/scene_field.h"

namespace Corvane {
namespace {

void ReportMissing(std::string_view what) { ReportMissingField("AudioManager", what); }

} // namespace

void AudioManager::Awake() { Instance = this; }

void AudioManager::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) ReportMissing("the AudioSource of '" + gameObject().name + "'");
}

engine::AudioSource* AudioManager::Source(std::string_view forWhat) const {
    engine::AudioSource* source = audioSource.Get();
    if (!source) ReportMissing("the audioSource for " + std::string(forWhat));
    return source;
}

// Sets the clip on the source itself, so a Stop_ method can end it.
void AudioManager::PlayToolSound(const engine::AudioClipRef& clip, std::string_view what) {
    if (!clip) return ReportMissing(what);
    engine::AudioSource* source = Source(what);
    // A busy source drops the request and doesn't queue it. As the tools share the source, a
    // repairing sound asked for during the cleaning clip is skipped too, until a later call finds
    // the source idle.
    if (!source || source->isPlaying()) return;
    source->clip = clip;
    source->Play();
}

void AudioManager::PlayOneShot(const engine::AudioClipRef& clip, std::string_view what) {
    if (!clip) return ReportMissing(what);
    if (engine::AudioSource* source = Source(what)) source->PlayOneShot(clip);
}

// The text only names the caller in the log; it doesn't choose which sound is stopped.
void AudioManager::StopSource(std::string_view what) {
    if (engine::AudioSource* source = Source(what)) source->Stop();
}

void AudioManager::Play_Audio_Cleaning() { PlayToolSound(audioClip_Cleaning, "audioClip_Cleaning"); }
void AudioManager::Play_Audio_Reparing() { PlayToolSound(audioClip_Reparing, "audioClip_Reparing"); }
void AudioManager::Play_Audio_Building() { PlayToolSound(audioClip_Building, "audioClip_Building"); }

void AudioManager::Stop_Audio_Cleaning() { StopSource("Stop_Audio_Cleaning"); }
void AudioManager::Stop_Audio_Reparing() { StopSource("Stop_Audio_Reparing"); }
void AudioManager::Stop_Audio_Building() { StopSource("Stop_Audio_Building"); }

void AudioManager::Play_audioClip_PaperCrease() {
    // Has to come before the draw, since an empty list has no index to pick.
    if (audioClip_PaperCrease.empty()) return ReportMissing("every clip of audioClip_PaperCrease");
    // The upper bound is exclusive: three clips give 0, 1 or 2. An empty entry can be drawn and is
    // then reported with its index.
    const int index = engine::Random::Range(0, static_cast<int>(audioClip_PaperCrease.size()));
    PlayOneShot(audioClip_PaperCrease[static_cast<std::size_t>(index)],
                "audioClip_PaperCrease entry " + std::to_string(index));
}

void AudioManager::Play_Audio_PressAndHoldMaintainDone() {
    PlayOneShot(Audio_PressAndHoldMaintainDone, "Audio_PressAndHoldMaintainDone");
}

// Reads audioSource directly and not through Source, so a missing source is logged once, by
// PlayOneShot, and not twice. The pitch belongs to the shared source and stays at 1 for the sounds
// after it.
void AudioManager::Play_Jump() {
    // The one setting of the source this hub changes.
    if (engine::AudioSource* source = audioSource.Get()) source->pitch = 1;
    PlayOneShot(Audio_Jump, "Audio_Jump");
}

void AudioManager::Play_Audio_Cabinet_Open() { PlayOneShot(Audio_Cabinet_Open, "Audio_Cabinet_Open"); }
void AudioManager::Play_Audio_Drawer_Open() { PlayOneShot(Audio_Drawer_Open, "Audio_Drawer_Open"); }
void AudioManager::Play_Door_Wooden_Open() { PlayOneShot(Door_Wooden_Open, "Door_Wooden_Open"); }
void AudioManager::Play_Door_Close() { PlayOneShot(Door_Close, "Door_Close"); }
void AudioManager::Play_Door_UnLock() { PlayOneShot(Door_UnLock, "Door_UnLock"); }
void AudioManager::Play_Door_TryOpen() { PlayOneShot(Door_TryOpen, "Door_TryOpen"); }
void AudioManager::Play_Item_Grab() { PlayOneShot(Item_Grab, "Item_Grab"); }
void AudioManager::Play_Note_Reading() { PlayOneShot(Note_Reading, "Note_Reading"); }
void AudioManager::Play_Item_Close() { PlayOneShot(Item_Close, "Item_Close"); }
void AudioManager::Play_Audio_Breathing() { PlayOneShot(Audio_Breathing, "Audio_Breathing"); }

// Callers must test the result, which is null while no instance is registered.
AudioManager* AudioManager::Find(std::string_view caller) {
    AudioManager* sounds = Instance.Get();
    if (!sounds) engine::Log::Error(std::string(caller) + ": the AudioManager is missing");
    return sounds;
}

} // namespace Corvane
