#pragma once
// The level screens of the gameplay scene: the level and menu-coin labels and
// the pause, fail, success and coin-bonus panels with their buttons.

#include "engine/scene.h"
#include "game/hud/game_canvas.h"

void BuildLevelScreens(engine::Scene& scene, Corvane::GameCanvas& hud);
