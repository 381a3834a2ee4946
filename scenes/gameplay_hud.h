#pragma once
// The HUD canvas of the gameplay scene, with its panels and the settings panel.

#include "engine/scene.h"
#include "game/hud/game_canvas.h"

Corvane::GameCanvas& BuildGameplayHud(engine::Scene& scene);
