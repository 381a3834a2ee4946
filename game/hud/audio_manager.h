#pragma once
// The gameplay scene's world sound effects, all on the one audio source of its
// own object, so they are placed and mixed as the scene set that source up.
// Tool sounds wait for the source to be idle; every other effect is a one-shot
// over whatever plays. It does not read the sound setting.

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace Corvane {

class AudioManager final : public engine::Behaviour {
public:
    static inline engine::Ref<AudioManager> Instance;
    // The hub, or nullptr after logging "<caller>: the AudioManager is missing".
    static AudioManager* Find(std::string_view caller);
    engine::Ref<engine::AudioSource> audioSource; // taken from its own object when it starts
    engine::AudioClipRef audioClip_Cleaning;
    engine::AudioClipRef audioClip_Reparing;
    engine::AudioClipRef audioClip_Building;
    std::vector<engine::AudioClipRef> audioClip_PaperCrease; // one is picked at random
    engine::AudioClipRef Audio_PressAndHoldMaintainDone;
    engine::AudioClipRef Audio_Jump;
    engine::AudioClipRef Audio_Cabinet_Open;
    engine::AudioClipRef Audio_Drawer_Open;
    engine::AudioClipRef Door_Wooden_Open;
    engine::AudioClipRef Audio_Breathing;
    engine::AudioClipRef Door_Close;
    engine::AudioClipRef Note_Reading;
    engine::AudioClipRef Item_Close;
    engine::AudioClipRef Door_UnLock;
    engine::AudioClipRef Item_Grab;
    engine::AudioClipRef Door_TryOpen;

    // Tool sounds: callers repeat them while the tool works, so each starts
    // only when the previous play has ended.
    void Play_Audio_Cleaning();
    void Play_Audio_Reparing();
    void Play_Audio_Building();
    // Each stops the shared source, whatever it plays.
    void Stop_Audio_Cleaning();
    void Stop_Audio_Reparing();
    void Stop_Audio_Building();

    // One-shots.
    void Play_audioClip_PaperCrease();
    void Play_Audio_PressAndHoldMaintainDone();
    void Play_Jump();
    void Play_Audio_Cabinet_Open();
    void Play_Audio_Drawer_Open();
    void Play_Door_Wooden_Open();
    void Play_Door_Close();
    void Play_Door_UnLock();
    void Play_Door_TryOpen();
    void Play_Item_Grab();
    void Play_Note_Reading();
    void Play_Item_Close();
    void Play_Audio_Breathing();

    void Awake() override;
    void Start() override;

private:
    // Null, after logging, when the scene gave the object no source.
    engine::AudioSource* Source(std::string_view forWhat) const;
    void PlayToolSound(const engine::AudioClipRef& clip, std::string_view what);
    void PlayOneShot(const engine::AudioClipRef& clip, std::string_view what);
    void StopSource(std::string_view what);
};

} // namespace Corvane
