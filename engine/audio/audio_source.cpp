/*
 * Keeps the playback clocks of sources and a journal of what they started; it produces no sound
 * itself. Play and PlayOneShot take a fresh id and write a journal entry, then AdvanceTime moves
 * the clip and the one-shots on until they end. The journal, the source list and the id counter
 * are shared by the whole process, while pause, volume and default group belong to the current
 * engine.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {
namespace {

std::vector<PlayedSound> journal;
constexpr std::size_t kJournalLimit = 512;
// Not owning: each source adds itself when constructed and removes itself when destroyed, so no
// pointer outlives its source.
std::vector<AudioSource*> allSources;
// Raised before use, so ids start at 1 and a playId() of 0 means never played. Clips and one-shots
// draw from the same count.
std::uint64_t lastPlayId = 0;

void Record(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot) {
    // At 512 entries the oldest 256 go at once, which spares moving the whole journal for every
    // new sound. Indexes into Entries() shift when this happens.
    if (journal.size() >= kJournalLimit) journal.erase(journal.begin(), journal.begin() + kJournalLimit / 2);
    // Judged once, at the start; a later mute or pause does not change the entry. `volume` already
    // includes the one-shot scale.
    const bool audible = !source.mute && volume > 0 && !AudioListener::pause() && AudioListener::volume() > 0;
    journal.push_back({source.name(), clip.name, volume, oneShot, audible, Time::time()});
}

void WarnDisabled(const AudioSource& source) {
    Log::Warning("Can not play a disabled audio source on '" + source.name() + "'");
}

} // namespace

AudioSource::AudioSource() { allSources.push_back(this); }

AudioSource::~AudioSource() { std::erase(allSources, this); }

const std::vector<AudioSource*>& AudioSource::All() { return allSources; }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        WarnDisabled(*this);
        return;
    }
    // Starts over even if already playing, and lifts a pause. Running one-shots are left alone.
    playing_ = true;
    paused_ = false;
    time_ = 0;
    playId_ = ++lastPlayId;
    Record(*this, *clip, volume, false);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    // One-shots end too, not just the clip.
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!IsActiveAndEnabled()) {
        WarnDisabled(*this);
        return;
    }
    // Only the scale is stored, apart from the source's own volume; the journal gets the product.
    oneShots_.push_back({oneShot, volumeScale, oneShot->length, ++lastPlayId});
    Record(*this, *oneShot, volume * volumeScale, true);
}

// AdvanceTime runs even while disabled, so without this the sounds would play on.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::AdvanceTime(float, float unscaledDt) {
    if (AudioListener::pause() || paused_) return;
    // Pitch is speed: at 2, a 3 second clip ends after 1.5 seconds. A negative pitch stands still
    // rather than running backwards.
    const float step = unscaledDt * std::max(0.0f, pitch);
    if (playing_ && clip) {
        time_ += step;
        if (time_ >= clip->length) {
            // A looping clip of length 0 ends like any other, since fmod by 0 gives no number.
            if (loop && clip->length > 0) {
                // fmod, not a subtraction loop: a step many lengths long (or one
                // that a float can no longer subtract from) must not spin.
                time_ = std::isfinite(time_) ? std::fmod(time_, clip->length) : 0.0f;
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    // One-shots follow the source's pitch and pause but ignore `loop`, and run whether or not the
    // clip plays.
    for (auto& s : oneShots_) s.remaining -= step;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0; });
}

// The listener is the current engine's; with none running it hears as a new one does.
namespace {
const ListenerState& Heard() {
    static const ListenerState fresh;
    const Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->listener : fresh;
}
} // namespace

bool AudioListener::pause() { return Heard().paused || Heard().pauseHeld; }
void AudioListener::SetPause(bool paused) { Engine::Current().listener.paused = paused; }
void AudioListener::HoldPause(bool held) { Engine::Current().listener.pauseHeld = held; }
float AudioListener::volume() { return Heard().volume; }
void AudioListener::SetVolume(float v) { Engine::Current().listener.volume = v; }
const AudioMixerGroupRef& AudioListener::defaultGroup() { return Heard().defaultGroup; }
void AudioListener::SetDefaultGroup(AudioMixerGroupRef group) { Engine::Current().listener.defaultGroup = std::move(group); }

const std::vector<PlayedSound>& AudioJournal::Entries() { return journal; }
void AudioJournal::Clear() { journal.clear(); }
std::size_t AudioJournal::CountOf(std::string_view clipName) {
    return static_cast<std::size_t>(
        std::count_if(journal.begin(), journal.end(), [&](const PlayedSound& s) { return s.clip == clipName; }));
}

} // namespace engine
