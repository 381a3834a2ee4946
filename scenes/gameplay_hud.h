#pragma once
// The HUD canvas of the gameplay scene, with its panels and the settings panel,
// and the target arrow on the main camera, which is built before it.

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/hud/game_canvas.h"

Corvane::GameCanvas& BuildGameplayHud(engine::Scene& scene);

// The eye blink's clips on the HUD's blink image: "Blink" (its default, the
// wake-up) and "GotoSleep", the falling asleep of the bed.
engine::Animation& AddBlinkClips(engine::GameObject& blinkImage);
