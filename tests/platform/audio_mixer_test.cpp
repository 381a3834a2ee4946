#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "platform/audio/clip_bank.h"
#include "tests/app/temp_dir.h"

namespace platform {
namespace {

constexpr float kDt = 0.02f;
constexpr int kRate = 8000; // plenty for the checks, quick to mix

float Rms(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = ~std::size_t{0}) {
    to = std::min(to, samples.size());
    if (to <= from) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

class AudioMixerTest : public ::testing::Test {
protected:
    ~AudioMixerTest() override {
        engine::AudioListener::SetPause(false);
        engine::AudioListener::SetVolume(1);
    }

    engine::AudioSource& AddSource(const std::string& name, float length, glm::vec3 at = {0, 0, 0}) {
        engine::GameObject& object = engine_.CreateObject(name);
        object.transform().SetPosition(at);
        auto& source = object.AddComponent<engine::AudioSource>();
        source.clip = engine::MakeAudioClip(name, length);
        return source;
    }

    // Steps the engine and mixes each frame; the left channel of it all.
    std::vector<float> Play(float seconds, float dt = kDt) {
        std::vector<float> left;
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) {
            engine_.Step(dt);
            const std::span<const float> mix = mixer_.MixFrame(dt);
            for (std::size_t s = 0; s < mix.size(); s += 2) {
                EXPECT_EQ(mix[s], mix[s + 1]) << "left and right differ";
                left.push_back(mix[s]);
            }
        }
        return left;
    }

    engine::CapturingLogSink log_;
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
    ASSERT_EQ(mix.size(), 800u);
    for (std::size_t i = 0; i < mix.size(); i += 37) EXPECT_NEAR(mix[i], samples.samples[i], 1e-5f) << i;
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
    source.mute = true;
    EXPECT_EQ(Rms(Play(0.2f)), 0);
    source.mute = false;
    engine::AudioListener::SetPause(true);
    const double held = source.time();
    EXPECT_EQ(Rms(Play(0.2f)), 0);
    EXPECT_EQ(source.time(), held);
    engine::AudioListener::SetPause(false);
    engine::AudioListener::SetVolume(0.5f);
    source.Play();
    EXPECT_NEAR(Rms(Play(0.4f)) / full, 0.25f, 0.01f);
}

TEST_F(AudioMixerTest, AClipEndsWithItsLengthUnlessItLoopsAndPitchSpeedsItUp) {
    engine::AudioSource& once = AddSource("Knock", 0.2f);
    once.Play();
    std::vector<float> mix = Play(0.6f);
    EXPECT_GT(Rms(mix, 0, 1400), 0.01f);
    EXPECT_EQ(Rms(mix, 1700), 0) << "silent after the clip's end";

    once.pitch = 2;
    once.Play();
    mix = Play(0.4f);
    const ClipSamples& samples = clips_.For(*once.clip);
    EXPECT_NEAR(mix[200], samples.samples[400], 1e-3f) << "twice as far into the clip";
    EXPECT_EQ(Rms(mix, 900), 0) << "over in half the time";

    engine::AudioSource& loop = AddSource("Engine Hum", 0.25f);
    loop.loop = true;
    loop.Play();
    mix = Play(1.0f);
    EXPECT_GT(Rms(mix, 6000), 0.01f) << "still sounding after four lengths";
}

TEST_F(AudioMixerTest, OneShotsLayerOverTheClipAtTheirOwnScale) {
    engine::AudioSource& source = AddSource("Speaker", 2.0f);
    source.clip = nullptr;
    const engine::AudioClipRef coin = engine::MakeAudioClip("Coin", 0.6f);
    source.PlayOneShot(coin, 1.0f);
    const float alone = Rms(Play(0.3f));
    ASSERT_GT(alone, 0.02f);
    source.Stop();
    source.PlayOneShot(coin, 0.5f);
    source.PlayOneShot(coin, 0.5f);
    EXPECT_NEAR(Rms(Play(0.3f)), alone, alone * 0.02f) << "two halves make one whole";
}

TEST_F(AudioMixerTest, ThreeDSourcesFadeWithDistanceFromTheMainCamera) {
    engine::GameObject& camera = engine_.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>();
    engine::AudioSource& source = AddSource("Fountain", 3.0f, {0, 0, 10});
    source.loop = true;
    source.Play();
    const float flat = Rms(Play(0.4f));
    const auto measure = [&] {
        source.Play(); // each measure from the clip's start
        return Rms(Play(0.4f)) / flat;
    };
    source.spatialBlend = 1;
    source.minDistance = 2;
    EXPECT_NEAR(measure(), 0.2f, 0.005f) << "min distance over distance";
    camera.transform().SetPosition({0, 0, 9});
    EXPECT_NEAR(measure(), 1.0f, 0.005f) << "full within the min distance";
    source.maxDistance = 4;
    camera.transform().SetPosition({0, 0, -90});
    EXPECT_NEAR(measure(), 0.5f, 0.005f) << "no quieter than at the max distance";
    source.spatialBlend = 0.5f;
    EXPECT_NEAR(measure(), 0.75f, 0.005f);
}

TEST_F(AudioMixerTest, FramesOfAnyLengthAddUpToTheElapsedSamples) {
    std::size_t total = 0;
    for (int i = 0; i < 600; ++i) total += mixer_.MixFrame(1.0f / 60).size() / 2;
    EXPECT_NEAR(static_cast<double>(total), 10.0 * kRate, 1.0);
    total = 0;
    for (int i = 0; i < 1000; ++i) total += mixer_.MixFrame(0.0173f).size() / 2;
    EXPECT_NEAR(static_cast<double>(total), 17.3 * kRate, 1.0);
    EXPECT_EQ(mixer_.MixFrame(5.0f).size() / 2, static_cast<std::size_t>(std::ceil(0.5 * kRate)) + 1)
        << "a stalled frame is cut to the longest frame";
}

} // namespace
} // namespace platform
