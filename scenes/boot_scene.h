#pragma once
// The first scene (build index 0): starts analytics, brings up the sound
// service that lives for the whole run, and loads "Splash" after a moment.

#include "game/core/scene_names.h"

namespace engine {
class Scene;
}

void BuildBootScene(engine::Scene& scene);
