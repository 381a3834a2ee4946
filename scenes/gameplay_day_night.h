#pragma once
// The day and night of the "GamePlay" scene: the clock with the sun's pivot
// and light, the sky material (held by the render settings too), the night
// ambience, lamps along the complex that light up at night, and the clock and
// day labels on the HUD under the balances. Built after the HUD, which it
// finds in the scene.

#include <glm/glm.hpp>

#include "engine/scene.h"

inline constexpr glm::vec4 kGameplayNightAmbience = {0.12f, 0.14f, 0.25f, 1};
inline constexpr int kGameplayNightLampCount = 6;

void BuildGameplayDayNight(engine::Scene& scene);
