#pragma once
// The level screens of the gameplay scene: the level and menu-coin labels
// with the level menu's button, which brings up the level's pause screen
// (resume, restart the level, main menu); the success screen with its coin
// bonus, next level and main menu, which the last task's end event brings up;
// and a cover over the scene's first seconds that fades itself out. The fail
// screen is the HUD's game-over panel, since a game over is the one fail of
// play; the level screens add their way home to it.

#include "engine/scene.h"
#include "game/hud/game_canvas.h"

void BuildLevelScreens(engine::Scene& scene, Corvane::GameCanvas& hud);
