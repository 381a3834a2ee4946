#include "scenes/splash_scene.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/frontend/splashscene.h"
#include "scenes/frontend_ui.h"

void BuildSplashScene(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    const LoadingScreen screen = CreateLoadingScreen(scene, "Panel_Splash", &canvas.transform(), true, "Loading...");
    auto& splash = canvas.AddComponent<Splashscene>();
    splash.loadingText = &screen.label;
    splash.fillBar = &screen.bar;
}
