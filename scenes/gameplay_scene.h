#pragma once
// The "GamePlay" scene: the player rig, the economy manager, the stage
// registry, the ground and walls, the effect-sound hub, the HUD with its
// settings panel and touch controls, and the persistent sound service.

namespace engine {
class Scene;
}

void BuildGamePlayScene(engine::Scene& scene);
