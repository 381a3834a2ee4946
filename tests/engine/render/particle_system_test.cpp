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
