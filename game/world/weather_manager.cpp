/*
 * Counts frame time down to the next weather draw; the first draw is made at start.
 */
#include "game/world/weather_manager.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"

namespace Corvane {

void WeatherManager::Start() {
    weatherChangeTimer = weatherChangeInterval;
    ChangeWeather();
}

void WeatherManager::Update() {
    weatherChangeTimer -= engine::Time::deltaTime();
    if (weatherChangeTimer > 0) return;
    ChangeWeather();
    // Set afresh, not added to, so overshoot is dropped: a 25 s frame brings one draw, not two.
    weatherChangeTimer = weatherChangeInterval;
}

void WeatherManager::ChangeWeather() {
    const bool rain = engine::Random::Range(0, 5) == 0;
    engine::ParticleSystem* effect = rainParticleSystem.Get();
    if (!effect) {
        engine::Log::Error("WeatherManager: no rainParticleSystem to switch");
        return;
    }
    if (rain) effect->Play();
    else effect->Stop();
}

} // namespace Corvane
