/*
 * Steps a real engine frame by frame and watches the weather component through its public timer
 * and the particle system wired to it. The fixture builds both objects, and the first step runs
 * the component's start. From outside, a draw shows as a frame on which the timer goes up instead
 * of down, because drawing sets it anew.
 */
#include "game/world/weather_manager.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/particle_system.h"
#include "engine/time.h"

namespace Corvane {
namespace {

constexpr float kDt = 0.125f; // a binary fraction, so the 10 s draws land on frames

class WeatherManagerTest : public ::testing::Test {
protected:
    WeatherManagerTest() {
        engine::GameObject& rain = engine_.CreateObject("Rain");
        rain_ = &rain.AddComponent<engine::ParticleSystem>();
        weather_ = &engine_.CreateObject("Weather").AddComponent<WeatherManager>();
        weather_->rainParticleSystem = rain_;
    }
    // How often it rained after each draw, over `seconds` after the first frame.
    int RainyDraws(double seconds) {
        int rainy = 0;
        for (int frame = 0; frame < static_cast<int>(seconds / kDt); ++frame) {
            const float before = weather_->weatherChangeTimer;
            engine_.Step(kDt);
            if (weather_->weatherChangeTimer > before) rainy += rain_->isPlaying();
        }
        return rainy;
    }

    engine::CapturingLogSink log_;
    engine::Engine engine_;
    engine::Ref<engine::ParticleSystem> rain_;
    engine::Ref<WeatherManager> weather_;
};

TEST_F(WeatherManagerTest, DrawsAtStartAndThenEveryTenSeconds) {
    engine_.Step(kDt); // the start's draw, then the first frame's count down
    EXPECT_FLOAT_EQ(weather_->weatherChangeTimer, 10 - kDt);

    int draws = 0;
    for (int frame = 0; frame < static_cast<int>(60 / kDt); ++frame) {
        const float before = weather_->weatherChangeTimer;
        engine_.Step(kDt);
        draws += weather_->weatherChangeTimer > before;
    }

    EXPECT_EQ(draws, 6);
}

TEST_F(WeatherManagerTest, RainsOnAboutOneDrawInFive) {
    engine::Random::Seed(7);
    engine_.Step(kDt);

    // 10,000 s make 80,000 frames and about 1000 draws. A fifth of those is 200, and the bounds
    // leave 50 on either side; the fixed seed makes the count repeatable.
    const int rainy = RainyDraws(10.0 * 1000);

    EXPECT_GT(rainy, 150);
    EXPECT_LT(rainy, 250);
}

TEST_F(WeatherManagerTest, StandsStillWhileTimeIsStopped) {
    engine_.Step(kDt);
    engine::Time::SetTimeScale(0);

    // 200 frames are 25 s, enough for two more draws if the stopped time were ignored. The scale
    // is global, so it is put back for later tests.
    for (int frame = 0; frame < 200; ++frame) engine_.Step(kDt);

    EXPECT_FLOAT_EQ(weather_->weatherChangeTimer, 10 - kDt);
    engine::Time::SetTimeScale(1);
}

TEST_F(WeatherManagerTest, WithoutARainEffectADrawIsLogged) {
    // Cleared before the first step, because that step already makes the start's draw.
    weather_->rainParticleSystem.Reset();

    engine_.Step(kDt);

    EXPECT_TRUE(log_.Contains("WeatherManager: no rainParticleSystem to switch"));
}

} // namespace
} // namespace Corvane
