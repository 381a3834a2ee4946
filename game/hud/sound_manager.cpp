/*
 * Keeps one sound object alive across scene loads and picks the music by the active scene's name.
 * Awake settles which copy stays, Start applies the stored mute states and begins the music, and
 * later scene loads choose the track again. Music runs on one looping source, while
 * PlaySoundEffect adds a short-lived source for each effect.
 */
#include "game/hud/sound_manager.h"

#include <string>

#include "engine/engine.h"
#include "engine/objects.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "game/core/scene_names.h"
#include "game/core/stored_key_constants.h"

namespace {

bool IsSwitchedOff(const std::string& key) { return engine::Prefs().GetInt(key) > 0; }

// An object already in the persistent scene is left alone, which lets Instance call this on every
// access.
void KeepAcrossLoads(engine::GameObject& object) {
    engine::Engine& engine = engine::Engine::Current();
    if (&object.scene() != &engine.persistentScene()) engine.DontDestroyOnLoad(object);
}

} // namespace

SoundManager& SoundManager::Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<SoundManager>();
    if (!_instance) {
        engine::GameObject& object = engine::CreateGameObject("SoundManager");
        _instance = &object.AddComponent<SoundManager>();
    }
    KeepAcrossLoads(_instance->gameObject());
    return *_instance;
}

void SoundManager::Awake() {
    // A second copy, such as the one in a reloaded scene, destroys its whole object and leaves
    // _instance pointing at the first.
    if (_instance && _instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    KeepAcrossLoads(gameObject());
}

void SoundManager::OnEnable() {
    engine::Engine::Current().AddSceneLoadedListener(*this, [this](const engine::Scene& scene) { OnSceneLoaded(scene); });
}

void SoundManager::OnDisable() { engine::Engine::Current().RemoveSceneLoadedListener(*this); }

void SoundManager::Start() {
    // Start only ever mutes; a setting that is on leaves the source's mute flag as the scene set
    // it.
    if (bgMusic && IsSwitchedOff(StoredKeyConstants::music)) bgMusic->mute = true;
    if (sound && IsSwitchedOff(StoredKeyConstants::sound)) sound->mute = true;
    hasStarted_ = true;
    PlayMusicForCurrentScene();
}

void SoundManager::OnSceneLoaded(const engine::Scene&) {
    // The scene this service arrived with gets its music from Start, after the
    // stored mute states are applied; a later scene's copy never starts, so it
    // cannot touch the music before it removes itself.
    if (!hasStarted_) return;
    PlayMusicForCurrentScene();
}

void SoundManager::PlayMusicForCurrentScene() {
    const std::string& sceneName = engine::SceneManager::ActiveSceneName();
    // The old track stops before the choice, so a gameplay scene with an empty track list stays
    // silent instead of carrying on the menu music.
    if (bgMusic && bgMusic->isPlaying()) bgMusic->Stop();
    if (sceneName == kMainMenuScene || sceneName == "Character Selection") {
        PlayMusic(mainMenuMusic);
    } else if (sceneName == kCutSceneScene) {
        PlayMusic(CutSceneMusic);
    } else {
        PlayRandomGameplayMusic();
    }
}

void SoundManager::PlayRandomGameplayMusic() {
    if (gameplayMusic.empty()) return;
    // The index is used unchecked, so this relies on Range leaving out its upper bound: three
    // tracks give 0 to 2.
    const int index = engine::Random::Range(0, static_cast<int>(gameplayMusic.size()));
    if (!bgMusic) return;
    bgMusic->clip = gameplayMusic[static_cast<std::size_t>(index)];
    bgMusic->loop = true;
    bgMusic->Play();
}

void SoundManager::PlayMusic(const engine::AudioClipRef& clip) {
    if (!bgMusic) return;
    // Without a clip of its own the scene keeps the track already on the source.
    if (clip) bgMusic->clip = clip;
    bgMusic->loop = true;
    bgMusic->Play();
}

void SoundManager::PlaySoundEffect(const engine::AudioClipRef& soundClip, float volume) {
    // The stored setting is read here because the new source does not take over the mute flag of
    // the shared one.
    if (IsSwitchedOff(StoredKeyConstants::sound)) return;
    if (!soundClip || !soundEffectSource) return;
    // One source per effect, so effects overlap instead of cutting each other off.
    auto& source = soundEffectSource->AddComponent<engine::AudioSource>();
    source.volume = volume;
    source.clip = soundClip;
    source.Play();
    // The source outlives its clip by half a second: a 2 s clip has its source removed after 2.5
    // s.
    engine::Destroy(source, soundClip->length + 0.5f);
}

// Plays on the shared source, so its mute flag governs the clip, and the volume set here stays on
// that source afterwards.
void SoundManager::PlayClip(const engine::AudioClipRef& clip, float volume) {
    if (!sound) return;
    sound->volume = volume;
    sound->PlayOneShot(clip);
}
