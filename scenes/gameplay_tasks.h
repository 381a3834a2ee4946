#pragma once
// The task list of the "GamePlay" scene: nine tasks over the stage roots of
// the stage registry (task n in stage root n - 1), each naming the next and
// the ninth the first; the guide line on the player with its map copy; a
// guide destination trigger at every stage's guide target; the two paintable
// buildings of the paint tasks (stage 7's main building, stage 8's ground
// floor), each with its paint bar; and the task panel on the HUD with its row
// template and tick. The first task points the target arrow at the dusty
// machine; handing out tasks 1 to 6 runs a hand tutorial of the HUD, and the
// last task's end brings up the success screen. What each stage holds is in
// gameplay_stages.h.
// Built after the player, the stage registry and the HUD, which it finds in
// the scene.

#include "engine/scene.h"

void BuildGameplayTasks(engine::Scene& scene);
