#pragma once
// A sound source. Playback follows real time (as audio does, unaffected by the
// time scale) and stands still while the listener is paused. Every start of a
// sound is recorded in the audio journal, so tests and the runner can tell
// what a person would hear.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/component.h"

namespace engine {

class AudioSource final : public Behaviour {
public:
    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false; // plays each time the source is enabled and active
    // 0: heard the same everywhere, in the middle; 1: placed by its direction
    // from the listener (the main camera) and faded with its distance, full up
    // to minDistance, by the rolloff down to silence at maxDistance.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    enum class Rolloff {
        Logarithmic, // minDistance / distance, lowered to reach 0 at maxDistance
        Linear,      // a straight line from full at minDistance to 0 at maxDistance
    };
    Rolloff rolloffMode = Rolloff::Logarithmic;
    // The bus it plays through; none: the listener's default group.
    AudioMixerGroupRef outputAudioMixerGroup;

    struct OneShot {
        AudioClipRef clip;
        float volumeScale;
        float remaining;    // seconds of the clip still to play
        std::uint64_t id;   // this play, unique in the run
    };

    // A disabled source, or one on an inactive object, plays nothing (warned).
    void Play();
    void Stop();
    void Pause() { paused_ = true; }
    void UnPause() { paused_ = false; }
    // Plays over whatever the source plays, without changing its clip.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

    bool isPlaying() const { return playing_ && !paused_; }
    float time() const { return time_; }
    void SetTime(float t) { time_ = t; }
    std::size_t ActiveOneShots() const { return oneShots_.size(); }
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    bool paused() const { return paused_; }
    // The current play of the clip, new with each Play: unique in the run, so a
    // mixer can tell a play that goes on from one that starts over.
    std::uint64_t playId() const { return playId_; }

    AudioSource();
    ~AudioSource() override;
    // Every source that exists, in creation order (what a mixer reads).
    static const std::vector<AudioSource*>& All();

    void OnEnable() override;
    void OnDisable() override;
    void AdvanceTime(float scaledDt, float unscaledDt) override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::uint64_t playId_ = 0;
    std::vector<OneShot> oneShots_;
};

// The global pause has two holders. The plain pause is what anyone may set
// and lift (a focus return lifts it); a screen that must stay silent while it
// is up holds the pause instead, and only that screen's own release ends it.
// The listener is paused while either is on.
namespace AudioListener {
bool pause();
void SetPause(bool paused);
void HoldPause(bool held);
float volume();
void SetVolume(float v);
// The group of every source that names none (none: heard straight).
const AudioMixerGroupRef& defaultGroup();
void SetDefaultGroup(AudioMixerGroupRef group);
} // namespace AudioListener

struct PlayedSound {
    std::string source;   // the object's name
    std::string clip;
    float volume;         // source volume times the one-shot scale
    bool oneShot;
    bool audible;         // not muted, volume above 0, listener not paused
    double time;          // scaled time when it started
};

// What started playing, oldest first; bounded to the latest entries.
namespace AudioJournal {
const std::vector<PlayedSound>& Entries();
void Clear();
std::size_t CountOf(std::string_view clipName);
} // namespace AudioJournal

} // namespace engine
