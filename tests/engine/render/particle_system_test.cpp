// A particle effect's play, stop and clear times, on the engine's scaled clock,
// which is all drawing needs to work its particles out.

#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/time.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine {
namespace {

using ParticleSystemTest = test::SceneFixture;

constexpr float kFineDt = 1.0f / 64; // exact in binary, and finer than the cases' margins

TEST_F(ParticleSystemTest, PlayStopAndClearKeepTheirGameTimes) {
    ParticleSystem* effect = nullptr;
    LoadNow("Effects", [&](Scene& scene) {
        effect = &scene.CreateObject("Rain").AddComponent<ParticleSystem>();
        effect->playOnAwake = false;
    });
    ASSERT_FALSE(effect->isPlaying());
    Step(5, kExactDt);
    const double start = Time::time();
    effect->Play();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_DOUBLE_EQ(effect->playTime(), start);

    // Playing on goes on from the first start.
    Step(2, kExactDt);
    effect->Play();
    EXPECT_DOUBLE_EQ(effect->playTime(), start);

    const double clear = Time::time();
    effect->Clear();
    EXPECT_DOUBLE_EQ(effect->clearTime(), clear);
    EXPECT_TRUE(effect->isPlaying());

    Step(1, kExactDt);
    const double stop = Time::time();
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_DOUBLE_EQ(effect->stopTime(), stop);
    // A second stop keeps the first one's time.
    Step(1, kExactDt);
    effect->Stop();
    EXPECT_DOUBLE_EQ(effect->stopTime(), stop);
}

TEST_F(ParticleSystemTest, AnEffectPlayingOnAwakeStartsWhenItWakes) {
    ParticleSystem* effect = nullptr;
    LoadNow("Effects", [&](Scene& scene) { effect = &scene.CreateObject("Puff").AddComponent<ParticleSystem>(); });
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_DOUBLE_EQ(effect->playTime(), Time::time());
}

// An effect that does not loop emits for its duration and then stops by
// itself; its particles are out for their lifetime after that. A looping one
// goes on until it is stopped.
TEST_F(ParticleSystemTest, AnEffectThatDoesNotLoopStopsAtTheEndOfItsDuration) {
    ParticleSystem* effect = nullptr;
    LoadNow("Effects", [&](Scene& scene) {
        effect = &scene.CreateObject("Puff").AddComponent<ParticleSystem>();
        effect->loop = false;
        effect->duration = 0.5f;
        effect->startLifetime = 0.8f;
    });
    const double start = effect->playTime();
    struct Case {
        double after; // seconds since the play
        bool playing;
        bool alive;
    };
    const Case cases[] = {{0.1, true, true}, {0.48, true, true}, {0.52, false, true}, {1.28, false, true},
                          {1.32, false, false}, {5, false, false}};
    for (const Case& c : cases) {
        while (Time::time() < start + c.after) Step(1, kFineDt);
        SCOPED_TRACE(Time::time() - start);
        EXPECT_EQ(effect->isPlaying(), c.playing);
        EXPECT_EQ(effect->IsAlive(), c.alive);
    }
    EXPECT_DOUBLE_EQ(effect->EmissionEnd(), start + 0.5);

    // Played again once run out, it starts anew.
    effect->Play();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_DOUBLE_EQ(effect->playTime(), Time::time());

    // A stop before the end ends the emission there.
    Step(5, kFineDt);
    const double stop = Time::time();
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_DOUBLE_EQ(effect->EmissionEnd(), stop);
}

TEST_F(ParticleSystemTest, ALoopingEffectEmitsUntilItIsStopped) {
    ParticleSystem* effect = nullptr;
    LoadNow("Effects", [&](Scene& scene) {
        effect = &scene.CreateObject("Rain").AddComponent<ParticleSystem>();
        effect->duration = 0.5f; // read only by effects that do not loop
    });
    Step(100, kExactDt);
    EXPECT_TRUE(effect->isPlaying());
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(effect->IsAlive());
    effect->Clear();
    EXPECT_FALSE(effect->IsAlive());
}

TEST(RenderSettingsFog, ColourAndDensityAreKeptAndReset) {
    RenderSettings::Reset();
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogColor(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.01f);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor({0.7f, 0.8f, 0.9f, 1});
    RenderSettings::SetFogDensity(0.02f);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogColor(), glm::vec4(0.7f, 0.8f, 0.9f, 1));
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.02f);
    RenderSettings::Reset();
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.01f);
}

} // namespace
} // namespace engine
