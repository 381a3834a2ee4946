#pragma once
// The touch scheme's controls on the HUD: the stick with its base and knob
// over the lower left, the look pad over the right of the screen and the jump
// button, with the repair and grab buttons beside the HUD's interact button.
// They sit outside the HUD's Panels_Mobile groups and, like them, are shown
// only under the touch scheme.

#include "engine/scene.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/player/first_person_controller.h"

void BuildTouchControls(engine::Scene& scene, Corvane::GameCanvas& hud, Corvane::FirstPersonController& controller,
                        Corvane::ControllerType controls);
