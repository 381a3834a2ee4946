#pragma once
// "MainMenu": the main panel with the coin balance, the chain of choice
// panels, the two loading panels, the exit dialog and the settings panel,
// every button bound to the menu's MainMenuHandler.

namespace engine {
class Scene;
}

void BuildMainMenuScene(engine::Scene& scene);
