#pragma once
// The HUD canvas of the gameplay scene, with its panels and the settings panel,
// and the target arrow on the main camera, which is built before it.

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "game/hud/game_canvas.h"

Corvane::GameCanvas& BuildGameplayHud(engine::Scene& scene);

// The column down the HUD's top-right corner (under `Panel_GameUI`): the
// status panel with the money, the experience, the clock and the day, then
// the panels other builders add; it stacks what it holds and grows with it.
inline constexpr const char* kHudTopRightColumn = "Column_TopRight";
engine::Transform* HudTopRightColumn(Corvane::GameCanvas& hud);

// Moves the day clock's two texts into the status panel's last two rows.
void DockClockInHud(Corvane::GameCanvas& hud, engine::Scene& scene);

// World units from the task marker to the point the target arrow hovers over.
inline constexpr float kArrowAboveMarker = 1.5f;

// The eye blink's clips on the HUD's blink image: "Blink" (its default, the
// wake-up) and "GotoSleep", the falling asleep of the bed.
engine::Animation& AddBlinkClips(engine::GameObject& blinkImage);
