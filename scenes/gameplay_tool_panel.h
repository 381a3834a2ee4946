#pragma once
// The HUD's tool panel: free hands, build, repair and clean.

#include "engine/scene.h"
#include "game/hud/game_canvas.h"

void BuildToolPanel(engine::Scene& scene, Corvane::GameCanvas& hud);
