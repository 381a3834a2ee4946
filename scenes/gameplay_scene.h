#pragma once
// The "GamePlay" scene: the player rig, the economy manager, the stage
// registry, the ground and walls, the effect-sound hub, the HUD with its
// settings panel and touch controls, and the persistent sound service.

#include "game/core/enums.h"

namespace engine {
class Scene;
}

// `controls` is the input scheme the economy manager starts with.
void BuildGamePlayScene(engine::Scene& scene, Corvane::ControllerType controls = Corvane::ControllerType::PC);
