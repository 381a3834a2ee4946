/*
 * Checks playback as bookkeeping: how far a source's clip has run, how many one-shots are still
 * going and what was written to the journal. Tests start sounds on a source, step the engine and
 * read these back. Each source has its own clip time and pause, while AudioListener holds the
 * pause and volume that apply to all of them. AudioJournal and AudioListener are static and
 * outlive the engine of a single test, so the fixture clears the one before a test and resets the
 * other after it.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/time.h"

namespace engine {
namespace {

constexpr float kDt = 0.05f;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { AudioJournal::Clear(); }
    // Both kinds of pause have to be lifted, since either one left on would silence the tests that
    // follow. This body runs before the members are destroyed, while the engine still exists.
    ~AudioSourceTest() override {
        AudioListener::SetPause(false);
        AudioListener::HoldPause(false);
        AudioListener::SetVolume(1);
    }

    AudioSource& AddSource(const std::string& objectName, const AudioClipRef& c) {
        auto& source = engine.CreateObject(objectName).AddComponent<AudioSource>();
        source.clip = c;
        return source;
    }
    // Counts unscaled seconds: the number of steps is the same whatever the time scale is.
    void StepFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) engine.Step(kDt);
    }

    CapturingLogSink log;
    Engine engine;
    AudioClipRef song = MakeAudioClip("Song", 1.0f);
};

TEST_F(AudioSourceTest, PlaybackFollowsRealTimeAndStopsAtTheEnd) {
    Time::SetTimeScale(0.25f);
    AudioSource& source = AddSource("Speaker", song);
    source.Play();
    // At a time scale of 0.25, scaled time would have reached only 0.125.
    StepFor(0.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);

    Time::SetTimeScale(0); // the game paused: audio carries on
    StepFor(0.4f);
    EXPECT_NEAR(source.time(), 0.9f, 1e-4f);

    // 0.9 + 0.2 passes the 1 s length. A clip that ends by itself goes back to 0 and does not stay
    // at its end.
    StepFor(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, PitchScalesThePlaybackRate) {
    AudioSource& source = AddSource("Speaker", song);
    source.pitch = 2;
    source.Play();
    StepFor(0.3f);
    EXPECT_NEAR(source.time(), 0.6f, 1e-4f);
}

TEST_F(AudioSourceTest, LoopingWrapsAroundAndKeepsPlaying) {
    AudioSource& source = AddSource("Speaker", song);
    source.loop = true;
    source.Play();
    // Two whole rounds and a half: 2.5 - 2 * 1 = 0.5.
    StepFor(2.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
}

// A step far longer than the clip (pitch or time scale gone wild) wraps at
// once instead of subtracting lengths one by one, which at 1e30 never ends.
TEST_F(AudioSourceTest, AHugeStepWrapsALoopAtOnce) {
    AudioSource& source = AddSource("Speaker", song);
    source.loop = true;
    source.pitch = 1e30f;
    source.Play();
    engine.Step(kDt);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GE(source.time(), 0.0f);
    EXPECT_LT(source.time(), 1.0f);
    // Back at a normal pitch the source has to carry on from a usable number. An infinity or NaN
    // left by the huge step would stay in the time for good.
    source.pitch = 1;
    StepFor(0.5f);
    EXPECT_TRUE(std::isfinite(source.time()));
}

TEST_F(AudioSourceTest, PausedListenerHoldsEverySource) {
    AudioSource& source = AddSource("Speaker", song);
    source.Play();
    source.PlayOneShot(MakeAudioClip("Ding", 0.2f));
    StepFor(0.1f);
    AudioListener::SetPause(true);
    // Much longer than the 0.1 s the ding has left, so it would be gone if one-shots ran on under
    // the pause.
    StepFor(1.0f);
    EXPECT_NEAR(source.time(), 0.1f, 1e-4f);
    EXPECT_EQ(source.ActiveOneShots(), 1u);
    // The listener's pause doesn't show here: the source still counts as playing, unlike after its
    // own Pause.
    EXPECT_TRUE(source.isPlaying());

    AudioListener::SetPause(false);
    StepFor(0.2f);
    EXPECT_NEAR(source.time(), 0.3f, 1e-4f);
    EXPECT_EQ(source.ActiveOneShots(), 0u);
}

// A held pause outlasts the plain pause's lift (a focus return's) and ends
// only when its holder lets go; either one pauses.
TEST_F(AudioSourceTest, AHeldPauseOutlastsTheLiftOfThePlainPause) {
    AudioSource& source = AddSource("Speaker", song);
    source.Play();
    AudioListener::HoldPause(true);
    // Lifting the plain pause while the held one stands changes nothing, and the clip stays at 0.
    AudioListener::SetPause(false);
    StepFor(0.2f);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_NEAR(source.time(), 0, 1e-4f);

    // Now the other way round. The plain pause is set before the hold is released, so there is no
    // moment without a pause between the two.
    AudioListener::SetPause(true);
    AudioListener::HoldPause(false);
    EXPECT_TRUE(AudioListener::pause()) << "the plain pause still stands";
    AudioListener::SetPause(false);
    StepFor(0.2f);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_NEAR(source.time(), 0.2f, 1e-4f);
}

TEST_F(AudioSourceTest, PauseAndUnPauseHoldOneSource) {
    AudioSource& source = AddSource("Speaker", song);
    source.Play();
    StepFor(0.2f);
    // Pause makes isPlaying false but keeps the position, so UnPause goes on from 0.2. Stop, at
    // the end, gives the position up.
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    StepFor(0.5f);
    EXPECT_NEAR(source.time(), 0.2f, 1e-4f);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    StepFor(0.2f);
    EXPECT_NEAR(source.time(), 0.4f, 1e-4f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTouchingTheClip) {
    AudioSource& source = AddSource("Speaker", song);
    source.volume = 0.8f;
    source.Play();
    source.PlayOneShot(MakeAudioClip("Short", 0.2f), 0.5f);
    source.PlayOneShot(MakeAudioClip("Long", 0.6f));
    EXPECT_EQ(source.clip, song);
    EXPECT_EQ(source.ActiveOneShots(), 2u);

    // 0.3 s outlasts Short's 0.2 but not Long's 0.6. The next 0.4 s bring the total to 0.7 and end
    // Long as well.
    StepFor(0.3f);
    EXPECT_EQ(source.ActiveOneShots(), 1u);
    EXPECT_TRUE(source.isPlaying());
    StepFor(0.4f);
    EXPECT_EQ(source.ActiveOneShots(), 0u);

    const auto& entries = AudioJournal::Entries();
    // Entries stand in the order of the calls, the clip's own start first, and remain after their
    // sounds have ended.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FALSE(entries[0].oneShot);
    EXPECT_EQ(entries[1].clip, "Short");
    EXPECT_TRUE(entries[1].oneShot);
    // The one-shot's scale multiplies the source's volume: 0.8 * 0.5 = 0.4. Without a scale it is
    // the plain 0.8.
    EXPECT_FLOAT_EQ(entries[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(entries[2].volume, 0.8f);
    EXPECT_EQ(AudioJournal::CountOf("Long"), 1u);
}

TEST_F(AudioSourceTest, StopEndsTheOneShotsToo) {
    AudioSource& source = AddSource("Speaker", song);
    // The clip itself was never started, so Stop has to clear one-shots even on a source that is
    // not playing.
    source.PlayOneShot(MakeAudioClip("Ding", 1.0f));
    source.Stop();
    EXPECT_EQ(source.ActiveOneShots(), 0u);
}

// One row sets the four things that can silence a sound; audible is the expected outcome for both
// the clip and a one-shot.
struct AudibleCase {
    const char* name;
    bool mute;
    float volume;
    bool listenerPaused;
    float listenerVolume;
    bool audible;
};

class AudioJournalTest : public AudioSourceTest, public ::testing::WithParamInterface<AudibleCase> {};

TEST_P(AudioJournalTest, RecordsWhetherAPersonHearsTheStart) {
    AudioSource& source = AddSource("Speaker", song);
    source.mute = GetParam().mute;
    source.volume = GetParam().volume;
    AudioListener::SetPause(GetParam().listenerPaused);
    AudioListener::SetVolume(GetParam().listenerVolume);
    // Moves the clock off 0 so that the recorded start time means something. It reads 0.5 in the
    // row with the listener paused too, so the journal's clock runs on through that pause.
    StepFor(0.5f);
    source.Play();
    source.PlayOneShot(MakeAudioClip("Ding", 0.1f));

    const auto& entries = AudioJournal::Entries();
    // Silent starts are recorded as well, with audible set to false.
    ASSERT_EQ(entries.size(), 2u);
    for (const PlayedSound& played : entries) {
        EXPECT_EQ(played.source, "Speaker");
        EXPECT_EQ(played.audible, GetParam().audible) << played.clip;
        // This is the source's own volume: muting, or a listener volume of 0, leaves it at 1 in
        // the entry.
        EXPECT_FLOAT_EQ(played.volume, GetParam().volume);
        EXPECT_NEAR(played.time, 0.5, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(States, AudioJournalTest,
                         ::testing::Values(AudibleCase{"Plain", false, 1, false, 1, true},
                                           AudibleCase{"Muted", true, 1, false, 1, false},
                                           AudibleCase{"Silent", false, 0, false, 1, false},
                                           AudibleCase{"Quiet", false, 0.1f, false, 1, true},
                                           AudibleCase{"ListenerPaused", false, 1, true, 1, false},
                                           AudibleCase{"ListenerSilent", false, 1, false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, JournalKeepsTheLatestEntries) {
    AudioSource& source = AddSource("Speaker", song);
    // More starts than the journal keeps. Old entries are dropped from the front, and between 257
    // and 512 of the latest remain.
    for (int i = 0; i < 600; ++i) source.PlayOneShot(MakeAudioClip("Shot" + std::to_string(i), 0.1f));
    const auto& entries = AudioJournal::Entries();
    EXPECT_LE(entries.size(), 512u);
    EXPECT_GT(entries.size(), 256u);
    EXPECT_EQ(entries.back().clip, "Shot599");
    EXPECT_EQ(AudioJournal::CountOf("Shot0"), 0u);
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothing) {
    AudioSource& source = AddSource("Speaker", song);
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying()) << "disabling stops the source";

    source.Play();
    source.PlayOneShot(MakeAudioClip("Ding", 0.1f));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.ActiveOneShots(), 0u);
    EXPECT_EQ(AudioJournal::Entries().size(), 1u);
    // One warning for each of the two refused calls. They left no journal entry either: the single
    // one is from the Play before the source was disabled.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 2);

    source.SetEnabled(true);
    // The source is enabled again but its object is inactive, which is enough to refuse Play.
    source.gameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    StepFor(0.2f);
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
    engine.scenes().Add("Room", [this](Scene& s) {
        for (const char* name : {"On", "Off"}) {
            auto& source = s.CreateObject(name).AddComponent<AudioSource>();
            source.clip = song;
            source.playOnAwake = true;
            // Both sources ask to play on awake, and only the first is left enabled when the scene
            // finishes loading.
            source.SetEnabled(std::string(name) == "On");
        }
    });
    engine.LoadSceneNow("Room");
    AudioSource& on = *engine.FindActive("On")->GetComponent<AudioSource>();
    AudioSource& off = *engine.FindActive("Off")->GetComponent<AudioSource>();
    EXPECT_TRUE(on.isPlaying());
    EXPECT_FALSE(off.isPlaying());
    EXPECT_EQ(AudioJournal::Entries().size(), 1u);

    // The start was put off, not lost: enabling the source plays it at once, without a step.
    off.SetEnabled(true);
    EXPECT_TRUE(off.isPlaying());
    // Waiting while disabled is not a refused Play, so nothing is warned about.
    EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 0);
}

TEST_F(AudioSourceTest, DelayedDestroyRemovesOnlyTheSourceOnScaledTime) {
    GameObject& speaker = engine.CreateObject("Speaker");
    // A Ref turns false once its component is destroyed, which lets the test ask about the source
    // after it has gone.
    Ref<AudioSource> source = speaker.AddComponent<AudioSource>();
    source->clip = song;
    source->Play();
    Destroy(*source, 1.5f);

    StepFor(1.1f);
    ASSERT_TRUE(source);
    // The 1 s song is over, yet the component stays until its delay of 1.5 s has passed.
    EXPECT_FALSE(source->isPlaying());
    StepFor(0.3f); // 1.4 s
    EXPECT_TRUE(source);
    Time::SetTimeScale(0.5f); // the rest of the delay takes twice as long
    StepFor(0.1f); // 1.45 s scaled
    EXPECT_TRUE(source);
    StepFor(0.2f); // 1.55 s scaled
    EXPECT_FALSE(source);
    // The component alone is removed; its object stays and is still active.
    EXPECT_EQ(speaker.GetComponent<AudioSource>(), nullptr);
    EXPECT_TRUE(speaker.activeSelf());
}

} // namespace
} // namespace engine
