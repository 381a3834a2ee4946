/*
 * Fills the registry with a builder for each scene, in build-index order, and starts a run at a
 * named scene.
 */
#include "scenes/scene_list.h"

#include "scenes/models/models.h"

#include "game/core/scene_names.h"
#include "scenes/boot_scene.h"
#include "scenes/cut_scene.h"
#include "scenes/gameplay_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/splash_scene.h"

void RegisterScenesFor(engine::SceneRegistry& registry, SceneOptions options) {
    RegisterModels();
    // The boot scene must hold build index 0: the game starts there.
    registry.Add(kBootScene, BuildBootScene);
    registry.Add(kSplashScene, BuildSplashScene);
    registry.Add(kMainMenuScene, BuildMainMenuScene);
    registry.Add(kCutSceneScene, BuildCutScene);
    // Captures the options by value, since the builder runs after this call has returned.
    registry.Add(kGamePlayScene,
                 [options](engine::Scene& scene) { BuildGamePlayScene(scene, options.controls); });
}

void StartScene(engine::Engine& engine, std::string_view name) {
    const engine::SceneRegistry::Entry* first = engine.scenes().Find(0);
    // An unregistered name builds no services, and the boot scene is excluded because it brings
    // its own.
    if (first && first->name == kBootScene && name != kBootScene && engine.scenes().Find(name))
        engine.Build([&engine] { BuildRunServices(engine.activeScene()); });
    engine.LoadSceneNow(name);
}
