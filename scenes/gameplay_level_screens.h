#pragma once
// The level screens of the gameplay scene: the level and menu-coin labels,
// the success screen with its coin bonus and next-level button, which the
// last task's end event brings up, and a cover over the scene's first
// seconds that fades itself out. The pause and fail screens are the HUD's
// pause menu and game-over panel, which the player already meets from the
// pause button and a game over; the level screens take those panels as theirs
// rather than show a second copy of each.

#include "engine/scene.h"
#include "game/hud/game_canvas.h"

void BuildLevelScreens(engine::Scene& scene, Corvane::GameCanvas& hud);
