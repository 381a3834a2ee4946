#pragma once
// The rewards hub of "MainMenu": its buttons on the menu's main panel, the
// countdown text, the daily rewards window and the rewards' clip player.

namespace engine {
class Scene;
class Transform;
} // namespace engine

class MainMenuHandler;

void BuildRewardsHub(engine::Scene& scene, engine::Transform& canvas, MainMenuHandler& menu);
