#pragma once
// The HUD canvas of the gameplay scene, with its panels and the settings panel,
// and the target arrow on the main camera, which is built before it.

#include "engine/scene.h"
#include "game/hud/game_canvas.h"

Corvane::GameCanvas& BuildGameplayHud(engine::Scene& scene);
