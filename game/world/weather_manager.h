#pragma once
// Rain comes and goes: every interval one draw in five lets it rain (or go on
// raining) until the next draw.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/particle_system.h"

namespace Corvane {

class WeatherManager final : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> rainParticleSystem;
    float weatherChangeTimer = 0; // seconds left until the next draw
    float weatherChangeInterval = 10;

    void ChangeWeather();

    void Start() override;
    void Update() override;
};

} // namespace Corvane
