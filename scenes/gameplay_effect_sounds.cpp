/*
 * Creates the hub object, gives it its audio source, then fills its clip fields from a table of
 * field and clip pairs. The hub comes before the table because the table points into it.
 */
#include "scenes/gameplay_effect_sounds.h"

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"

Corvane::AudioManager& BuildEffectSounds(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("AudioManager");
    // The hub takes this source when it starts; every effect plays on it.
    object.AddComponent<engine::AudioSource>();
    auto& sounds = object.AddComponent<Corvane::AudioManager>();

    // Each clip is named after the field that holds it.
    const std::pair<engine::AudioClipRef*, engine::AudioClipRef> clips[] = {
        {&sounds.audioClip_Cleaning, engine::MakeAudioClip("audioClip_Cleaning", 1.6f)},
        {&sounds.audioClip_Reparing, engine::MakeAudioClip("audioClip_Reparing", 1.4f)},
        {&sounds.audioClip_Building, engine::MakeAudioClip("audioClip_Building", 1.2f)},
        {&sounds.Audio_PressAndHoldMaintainDone, engine::MakeAudioClip("Audio_PressAndHoldMaintainDone", 0.8f)},
        {&sounds.Audio_Jump, engine::MakeAudioClip("Audio_Jump", 0.4f)},
        {&sounds.Audio_Cabinet_Open, engine::MakeAudioClip("Audio_Cabinet_Open", 0.9f)},
        {&sounds.Audio_Drawer_Open, engine::MakeAudioClip("Audio_Drawer_Open", 0.7f)},
        {&sounds.Door_Wooden_Open, engine::MakeAudioClip("Door_Wooden_Open", 1.1f)},
        {&sounds.Audio_Breathing, engine::MakeAudioClip("Audio_Breathing", 2.5f)},
        {&sounds.Door_Close, engine::MakeAudioClip("Door_Close", 0.8f)},
        {&sounds.Note_Reading, engine::MakeAudioClip("Note_Reading", 0.6f)},
        {&sounds.Item_Close, engine::MakeAudioClip("Item_Close", 0.4f)},
        {&sounds.Door_UnLock, engine::MakeAudioClip("Door_UnLock", 0.6f)},
        {&sounds.Item_Grab, engine::MakeAudioClip("Item_Grab", 0.3f)},
        {&sounds.Door_TryOpen, engine::MakeAudioClip("Door_TryOpen", 0.5f)},
    };
    // The pairs hold the addresses of the hub's fields, so writing through them sets the hub
    // itself. A new single-clip effect needs just one more row in the table.
    for (const auto& [field, clip] : clips) *field = clip;
    // This field takes a list of three clips, so it does not fit the table's one clip a field and
    // is set apart.
    sounds.audioClip_PaperCrease = {engine::MakeAudioClip("PaperCrease_1", 0.5f),
                                    engine::MakeAudioClip("PaperCrease_2", 0.6f),
                                    engine::MakeAudioClip("PaperCrease_3", 0.55f)};
    // The reference is to the component on the scene's object, so what the caller changes through
    // it changes the hub in the scene.
    return sounds;
}
