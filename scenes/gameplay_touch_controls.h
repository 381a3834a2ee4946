#pragma once
// The touch scheme's controls on the HUD: the stick with its base and knob
// over the lower left, the look pad over the right of the screen and the jump
// button. They sit outside the HUD's Panels_Mobile groups, which the touch
// scheme hides.

#include "engine/scene.h"
#include "game/hud/game_canvas.h"
#include "game/player/first_person_controller.h"

void BuildTouchControls(engine::Scene& scene, Corvane::GameCanvas& hud, Corvane::FirstPersonController& controller);
