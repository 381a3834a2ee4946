#pragma once
// The "GamePlay" scene: the player, the economy manager, the stage registry,
// the HUD with its settings panel, and the persistent sound service.

namespace engine {
class Scene;
}

void BuildGamePlayScene(engine::Scene& scene);
