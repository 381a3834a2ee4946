/*
 * Builds the logo screen, sets the delayed load of the next scene going and creates the services
 * that outlast this scene. BuildRunServices stands apart from the screen, so it can be called for
 * a scene without the logo.
 */
#include "scenes/boot_scene.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/frontend/boot_scene_loader.h"
#include "scenes/ad_services.h"
#include "scenes/internet_watcher.h"
#include "scenes/sound_service.h"
#include "scenes/ui_builder.h"
#include "scenes/ui_theme.h"

namespace {

constexpr float kSplashAfter = 1; // seconds with the logo up

} // namespace

void BuildBootScene(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    // The emblem, the game's name under it.
    engine::Image& logo =
        CreateIcon(scene, "Image_Logo", &canvas.transform(), UiPlace::At(engine::Anchor::Center, {320, 320}, {0, 80}), "Logo");
    // A child of the logo, so it moves with it; the negative offset from the emblem's bottom edge
    // drops the name below the picture.
    CreateLabel(scene, "Text_Logo", &logo.gameObject().transform(),
                UiPlace::At(engine::Anchor::Bottom, {640, 140}, {0, -150}), "Caretaker", theme::kFontTitle * 2,
                engine::TextAnchor::MiddleCenter, theme::kTextGold);

    engine::GameObject& boot = scene.CreateObject("Boot");
    boot.AddComponent<BootSceneLoader>().loadAfter = kSplashAfter;
    BuildRunServices(scene);
}

void BuildRunServices(engine::Scene& scene) {
    BuildSoundService(scene);
    BuildInternetWatcher(scene);
    BuildAdServices(scene);
}
