/*
 * Plays sources in a real engine and measures what the mixer makes of them, at a low sample rate
 * and without a sound device. Each frame steps the engine first and mixes second, so a change made
 * to a source between two calls is heard in the next mix. Most checks compare the loudness of two
 * plays of the same clip, restarted so that both cover the same samples. Plays that are cut fade
 * out for a few milliseconds, and measures that need silence or an exact ratio skip that stretch.
 * The listener's settings are global and are put back after each test.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "platform/audio/clip_bank.h"
#include "tests/app/listening.h"
#include "tests/app/temp_dir.h"

namespace platform {
namespace {

constexpr float kDt = 0.02f;
constexpr int kRate = 8000; // plenty for the checks, quick to mix
// The frames a play that ends takes to fade out.
constexpr std::size_t kFadeFrames = static_cast<std::size_t>(AudioMixer::kFadeSeconds * kRate) + 1;

// Root mean square of the samples from `from` up to `to`, with `to` cut to the end of the mix. An
// empty range gives 0 instead of dividing by zero, so a check for silence needs a mix longer than
// `from`.
float Rms(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = ~std::size_t{0}) {
    to = std::min(to, samples.size());
    if (to <= from) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

class AudioMixerTest : public ::testing::Test {
protected:
    // These settings are static and outlive the engine, so a test that changes them, or stops
    // half-way, would otherwise change the next one.
    ~AudioMixerTest() override {
        engine::AudioListener::SetPause(false);
        engine::AudioListener::SetVolume(1);
        engine::AudioListener::SetDefaultGroup(nullptr);
    }

    engine::AudioSource& AddSource(const std::string& name, float length, glm::vec3 at = {0, 0, 0}) {
        engine::GameObject& object = engine_.CreateObject(name);
        object.transform().SetPosition(at);
        auto& source = object.AddComponent<engine::AudioSource>();
        source.clip = engine::MakeAudioClip(name, length);
        return source;
    }

    // Steps the engine and mixes each frame; both channels, interleaved.
    std::vector<float> PlayStereo(float seconds, float dt = kDt) {
        std::vector<float> both;
        // Rounded, since 0.1f / 0.02f may fall just under 5 and cutting it off would lose a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) {
            engine_.Step(dt);
            const std::span<const float> mix = mixer_.MixFrame(dt);
            both.insert(both.end(), mix.begin(), mix.end());
        }
        return both;
    }

    engine::GameObject& AddCamera(glm::vec3 at = {0, 0, 0}) {
        engine::GameObject& camera = engine_.CreateObject("Main Camera");
        // The tag makes this the main camera, from which 3D sources are heard.
        camera.tag = "MainCamera";
        camera.AddComponent<engine::Camera>();
        camera.transform().SetPosition(at);
        return camera;
    }

    // Steps the engine and mixes each frame; the left channel of it all.
    std::vector<float> Play(float seconds, float dt = kDt) {
        std::vector<float> left;
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) {
            engine_.Step(dt);
            const std::span<const float> mix = mixer_.MixFrame(dt);
            for (std::size_t s = 0; s < mix.size(); s += 2) {
                // Exact equality holds only for sound in the middle, so tests that place a source
                // to one side use PlayStereo instead.
                EXPECT_EQ(mix[s], mix[s + 1]) << "left and right differ";
                left.push_back(mix[s]);
            }
        }
        return left;
    }

    engine::CapturingLogSink log_;
    // An empty folder for the clip bank, so no sound file can stand in for a clip. The members are
    // built in this order and destroyed in reverse: the bank needs the folder's path, and the
    // mixer needs the bank.
    TempDir noFiles_;
    engine::Engine engine_;
    ClipBank clips_{kRate, noFiles_.path()};
    AudioMixer mixer_{clips_};
};

TEST_F(AudioMixerTest, APlayingClipSoundsAsItsSamplesFromItsStart) {
    engine::AudioSource& source = AddSource("Bell", 0.5f);
    source.Play();
    const std::vector<float> mix = Play(0.1f);
    const ClipSamples& samples = clips_.For(*source.clip);
    // 0.1 s at 8000 Hz: five frames of 160 samples.
    ASSERT_EQ(mix.size(), 800u);
    for (std::size_t i = 0; i < mix.size(); i += 37)
        EXPECT_NEAR(mix[i], samples.samples[i] * AudioMixer::kMasterGain, 1e-5f) << i;
}

TEST_F(AudioMixerTest, VolumeScalesMuteSilencesAndTheListenerPausesAndScales) {
    engine::AudioSource& source = AddSource("Hum", 3.0f);
    source.loop = true;
    source.Play();
    const float full = Rms(Play(0.4f));
    ASSERT_GT(full, 0.05f);

    source.volume = 0.5f;
    source.Play(); // each measure from the clip's start
    EXPECT_NEAR(Rms(Play(0.4f)) / full, 0.5f, 0.01f);
    // Silent once the few milliseconds of its fade are over.
    source.mute = true;
    EXPECT_EQ(Rms(Play(0.2f), kFadeFrames), 0);
    source.mute = false;
    // No frame runs between unmuting and pausing, so the source is not heard in between.
    engine::AudioListener::SetPause(true);
    const double held = source.time();
    EXPECT_EQ(Rms(Play(0.2f), kFadeFrames), 0);
    EXPECT_EQ(source.time(), held);
    engine::AudioListener::SetPause(false);
    engine::AudioListener::SetVolume(0.5f);
    source.Play();
    // The source is still at half volume, and the listener's half multiplies it: 0.5 x 0.5 = 0.25.
    EXPECT_NEAR(Rms(Play(0.4f)) / full, 0.25f, 0.01f);
}

TEST_F(AudioMixerTest, AClipEndsWithItsLengthUnlessItLoopsAndPitchSpeedsItUp) {
    engine::AudioSource& once = AddSource("Knock", 0.2f);
    once.Play();
    std::vector<float> mix = Play(0.6f);
    // The clip is 0.2 s, or 1600 samples. It is measured up to 1400, and again from 1700, to stay
    // clear of its end on both sides.
    EXPECT_GT(Rms(mix, 0, 1400), 0.01f);
    EXPECT_EQ(Rms(mix, 1700), 0) << "silent after the clip's end";

    once.pitch = 2;
    once.Play();
    mix = Play(0.4f);
    const ClipSamples& samples = clips_.For(*once.clip);
    // At double pitch, sample 200 of the mix comes from sample 400 of the clip, and the clip is
    // over after 800.
    EXPECT_NEAR(mix[200], samples.samples[400] * AudioMixer::kMasterGain, 1e-3f) << "twice as far into the clip";
    EXPECT_EQ(Rms(mix, 900), 0) << "over in half the time";

    engine::AudioSource& loop = AddSource("Engine Hum", 0.25f);
    loop.loop = true;
    loop.Play();
    mix = Play(1.0f);
    // One length is 2000 samples, so from 6000 on this is the fourth pass.
    EXPECT_GT(Rms(mix, 6000), 0.01f) << "still sounding after four lengths";
}

TEST_F(AudioMixerTest, OneShotsLayerOverTheClipAtTheirOwnScale) {
    engine::AudioSource& source = AddSource("Speaker", 2.0f);
    // Without a clip of its own, the source sounds only through its one-shots.
    source.clip = nullptr;
    const engine::AudioClipRef coin = engine::MakeAudioClip("Coin", 0.6f);
    source.PlayOneShot(coin, 1.0f);
    const float alone = Rms(Play(0.3f));
    ASSERT_GT(alone, 0.02f);
    source.Stop();
    source.PlayOneShot(coin, 0.5f);
    source.PlayOneShot(coin, 0.5f);
    // Both halves start in the same frame, so they add up sample by sample to the full one. The
    // small tolerance leaves room for the stopped play's fade, which falls within this measure.
    EXPECT_NEAR(Rms(Play(0.3f)), alone, alone * 0.02f) << "two halves make one whole";
}

TEST_F(AudioMixerTest, ThreeDSourcesFadeWithDistanceFromTheMainCamera) {
    engine::GameObject& camera = engine_.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>();
    engine::AudioSource& source = AddSource("Fountain", 3.0f, {0, 0, 10});
    source.loop = true;
    source.Play();
    // The reference is taken before the source is made 3D. The later ratios skip the same first
    // samples, so only the distance differs.
    const float flat = Rms(Play(0.4f), kFadeFrames);
    // Each measure from the clip's start, after the last play's fade.
    const auto measure = [&] {
        // Starting again cuts the last play, whose fade must not count towards the new distance.
        source.Play();
        return Rms(Play(0.4f), kFadeFrames) / flat;
    };
    source.spatialBlend = 1;
    source.minDistance = 2;
    // The source is 10 away with a min distance of 2, and 2 / 10 = 0.2. The camera stays on the
    // source's axis throughout, so left and right remain equal as Play demands.
    EXPECT_NEAR(measure(), 0.2f, 0.005f) << "min distance over distance";
    camera.transform().SetPosition({0, 0, 9});
    EXPECT_NEAR(measure(), 1.0f, 0.005f) << "full within the min distance";
    camera.transform().SetPosition({0, 0, 0});
    source.maxDistance = 20;
    // At the max distance of 20 the plain curve would still give 2 / 20 = 0.1. Taking that off and
    // stretching the rest back to 1 gives 0.1 / 0.9, about 0.11.
    EXPECT_NEAR(measure(), (0.2f - 0.1f) / (1 - 0.1f), 0.005f) << "lowered to reach silence at the max distance";
    source.rolloffMode = engine::AudioSource::Rolloff::Linear;
    // 10 of the 18 units between min and max are still to go, so the level is 10 / 18.
    EXPECT_NEAR(measure(), 10.0f / 18.0f, 0.005f) << "a straight line from min to max";
    source.rolloffMode = engine::AudioSource::Rolloff::Logarithmic;
    source.maxDistance = 4;
    // Now 100 away with a max distance of 4.
    camera.transform().SetPosition({0, 0, -90});
    EXPECT_EQ(measure(), 0) << "silent beyond the max distance";
    EXPECT_EQ(mixer_.voices(), 0u) << "and not mixed at all";
    EXPECT_GT(source.time(), 0.3f) << "its clip runs on";
    source.spatialBlend = 0.5f;
    // Still out of range, so the 3D half adds nothing, and half of the flat level is left.
    EXPECT_NEAR(measure(), 0.5f, 0.005f) << "the 2D half stays";
}

TEST_F(AudioMixerTest, AThreeDSourceIsHeardFromItsSideAndATwoDSourceInTheMiddle) {
    engine::GameObject& camera = AddCamera();
    engine::AudioSource& source = AddSource("Fountain", 3.0f);
    source.loop = true;
    source.minDistance = 10; // full level, so only the side changes
    struct Case {
        const char* where;
        glm::vec3 at;
        float blend;
        float cameraYaw;
        float rightOverLeftDb; // at least (or at most, when negative)
    };
    const Case cases[] = {
        {"to the right", {5, 0, 0}, 1, 0, 6},
        {"ahead and to the right", {3, 0, 3}, 1, 0, 6},
        {"to the left", {-5, 0, 0}, 1, 0, -6},
        {"to the right, the listener turned round", {5, 0, 0}, 1, 180, -6},
        {"ahead", {0, 0, 5}, 1, 0, 0},
        {"to the right but 2D", {5, 0, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        source.transform().SetPosition(c.at);
        source.spatialBlend = c.blend;
        camera.transform().SetLocalEulerAngles({0, c.cameraYaw, 0});
        source.Play();
        const std::vector<float> mix = PlayStereo(0.4f);
        const double left = listening::Energy(mix, 2, 0, kFadeFrames);
        const double right = listening::Energy(mix, 2, 1, kFadeFrames);
        ASSERT_GT(left + right, 1.0) << c.where;
        // The tiny terms keep the division and the logarithm finite when a channel is silent. The
        // values are energies, hence the factor 10; 6 dB is about four times as much.
        const double db = 10 * std::log10((right + 1e-12) / (left + 1e-12));
        if (c.rightOverLeftDb > 0) EXPECT_GE(db, c.rightOverLeftDb) << c.where;
        else if (c.rightOverLeftDb < 0) EXPECT_LE(db, c.rightOverLeftDb) << c.where;
        else EXPECT_NEAR(db, 0, 0.01) << c.where;
    }
    // Equal power: as loud in all, to the side as ahead.
    source.spatialBlend = 1;
    camera.transform().SetLocalEulerAngles({0, 0, 0});
    // Adds up both channels. The two places compared are equally far away, so a difference could
    // only come from the panning.
    const auto power = [&](glm::vec3 at) {
        source.transform().SetPosition(at);
        source.Play();
        const std::vector<float> mix = PlayStereo(0.4f);
        return listening::Energy(mix, 2, 0, kFadeFrames) + listening::Energy(mix, 2, 1, kFadeFrames);
    };
    EXPECT_NEAR(power({5, 0, 0}) / power({0, 0, 5}), 1.0, 0.01);
}

// Nothing stops dead: whatever ends a play mid-way, it fades out from where it
// was, with no step in the mix.
TEST_F(AudioMixerTest, AStoppedPausedMutedOrCutPlayFadesOutWithoutAStep) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*end)(engine::AudioSource&);
        bool goesOn; // something still sounds after the fade
    };
    const Case cases[] = {
        {"stopped", [](engine::AudioSource& s) { s.Stop(); }, false},
        {"paused", [](engine::AudioSource& s) { s.Pause(); }, false},
        {"muted", [](engine::AudioSource& s) { s.mute = true; }, false},
        {"switched off", [](engine::AudioSource& s) { s.SetEnabled(false); }, false},
        {"cut by a new play", [](engine::AudioSource& s) { s.Play(); }, true},
        {"its volume dropped", [](engine::AudioSource& s) { s.volume = 0.1f; }, true},
    };
    for (const Case& c : cases) {
        engine::AudioSource& source = AddSource(std::string("Organ ") + c.what, 3.0f);
        source.loop = true;
        source.Play();
        std::vector<float> mix = PlayStereo(0.5f);
        // Counted in left and right pairs, so this is the first pair after the change. For 4000
        // pairs, the last one before it has its left sample at mix[7998] and the next is at
        // mix[8000].
        const std::size_t ended = mix.size() / 2;
        c.end(source);
        const std::vector<float> after = PlayStereo(0.2f);
        // Joined into one mix so that the search for steps also covers the seam where the play was
        // ended.
        mix.insert(mix.end(), after.begin(), after.end());
        const float last = mix[(ended - 1) * 2];
        EXPECT_GT(std::abs(last), 0.01f) << c.what << ": sounding when it ended";
        EXPECT_LT(std::abs(mix[ended * 2] - last), 0.05f) << c.what << ": it goes on from where it was";
        EXPECT_TRUE(listening::AbruptSteps(mix, 2, kRate).empty()) << c.what;
        const double tail = listening::Energy(mix, 2, 0, ended + kFadeFrames);
        if (c.goesOn) EXPECT_GT(tail, 1.0) << c.what;
        else EXPECT_EQ(tail, 0) << c.what << ": silent once faded";
        engine::Destroy(source.gameObject());
        // Lets the sources that were still playing fade away, so that the next case starts from
        // silence.
        PlayStereo(0.1f);
    }
}

TEST_F(AudioMixerTest, ALoopingClipAndMusicLoopWithoutAStep) {
    engine::AudioSource& hum = AddSource("Engine Hum", 0.25f);
    hum.loop = true;
    hum.Play();
    // 1.2 s of a 0.25 s clip pass its loop point four times.
    std::vector<float> mix = PlayStereo(1.2f);
    EXPECT_GT(listening::Energy(mix, 2, 0), 1.0);
    EXPECT_TRUE(listening::AbruptSteps(mix, 2, kRate).empty()) << "over four loops of the hum";
    hum.Stop();

    engine::AudioSource& music = AddSource("Short Theme", 9.0f); // one pattern
    music.loop = true;
    music.Play();
    // Starts half a second before the end of the 9 s, so the loop point falls in the middle of the
    // mixed second. The hum stopped above fades out in the same mix.
    music.SetTime(8.5f);
    mix = PlayStereo(1.0f);
    EXPECT_GT(listening::Energy(mix, 2, 0), 1.0);
    EXPECT_TRUE(listening::AbruptSteps(mix, 2, kRate).empty()) << "across the music's loop point";
}

TEST_F(AudioMixerTest, ManyLoudSoundsAtOnceStayUnderFullScale) {
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < 12; ++i) {
        engine::AudioSource& source = AddSource("Siren " + std::to_string(i), 2.0f);
        source.loop = true;
        source.Play();
    }
    const std::vector<float> mix = PlayStereo(0.6f);
    // The twelve start in the same frame and add up. The lower bound shows that the mix is really
    // pushed towards full scale, without which the upper bound would prove little.
    EXPECT_GT(listening::Peak(mix), 0.8f) << "loud enough to need the limiter";
    EXPECT_LT(listening::Peak(mix), 0.99f);
}

TEST_F(AudioMixerTest, AGroupScalesAndMutesItsSourcesAndTheDefaultGroupTakesTheRest) {
    engine::AudioSource& source = AddSource("Hum", 3.0f);
    source.loop = true;
    source.Play();
    const float full = Rms(Play(0.4f), kFadeFrames);
    ASSERT_GT(full, 0.05f);
    const auto measure = [&] {
        source.Play();
        return Rms(Play(0.4f), kFadeFrames) / full;
    };
    const engine::AudioMixerGroupRef effects = engine::MakeAudioMixerGroup("Effects", 0.5f);
    source.outputAudioMixerGroup = effects;
    // The group's volume multiplies the source's own, so 0.5 halves it.
    EXPECT_NEAR(measure(), 0.5f, 0.01f);
    effects->mute = true;
    EXPECT_EQ(measure(), 0);
    source.outputAudioMixerGroup = nullptr;
    EXPECT_NEAR(measure(), 1.0f, 0.01f) << "no group: heard straight";
    engine::AudioListener::SetDefaultGroup(effects);
    // The source names no group here, so the muted default takes it. A change to the group is
    // heard on sources already assigned to it, without setting them again.
    EXPECT_EQ(measure(), 0) << "the default group holds every source that names none";
    effects->mute = false;
    EXPECT_NEAR(measure(), 0.5f, 0.01f);
    engine::AudioListener::SetDefaultGroup(nullptr);
}

TEST_F(AudioMixerTest, FramesOfAnyLengthAddUpToTheElapsedSamples) {
    std::size_t total = 0;
    // A frame of 1/60 s is 133.33 samples, so the mixer has to carry the fraction over. Rounding
    // down each time would give 79,800 after 600 frames instead of 80,000.
    for (int i = 0; i < 600; ++i) total += mixer_.MixFrame(1.0f / 60).size() / 2;
    EXPECT_NEAR(static_cast<double>(total), 10.0 * kRate, 1.0);
    total = 0;
    for (int i = 0; i < 1000; ++i) total += mixer_.MixFrame(0.0173f).size() / 2;
    // Each frame here is 138.4 samples; dropping the fraction would lose 400 over the run.
    EXPECT_NEAR(static_cast<double>(total), 17.3 * kRate, 1.0);
    // Of the 5 s asked for, only half a second is mixed: 4000 samples and one more, instead of
    // 40,000.
    EXPECT_EQ(mixer_.MixFrame(5.0f).size() / 2, static_cast<std::size_t>(std::ceil(0.5 * kRate)) + 1)
        << "a stalled frame is cut to the longest frame";
}

} // namespace
} // namespace platform
