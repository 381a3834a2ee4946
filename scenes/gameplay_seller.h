#pragma once
// The seller beside the shop area, who opens the shop once met, and the
// speech panel on the HUD through which the seller and the civilians speak.

#include "engine/scene.h"
#include "game/hud/game_canvas.h"

void BuildSellerAndSpeech(engine::Scene& scene, Corvane::GameCanvas& hud);
