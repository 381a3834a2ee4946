#pragma once
// The first scene (build index 0): starts analytics, brings up what lives for
// the whole run, and loads "Splash" after a moment.

#include "game/core/scene_names.h"

namespace engine {
class Scene;
}

void BuildBootScene(engine::Scene& scene);
// What the boot scene leaves alive for the whole run: the sound service, the
// network watcher, and the ad manager with the remote switches.
void BuildRunServices(engine::Scene& scene);
