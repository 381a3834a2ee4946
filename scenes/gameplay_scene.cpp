/*
 * Assembles the playable scene by running one builder after another on a shared Scene. The player
 * rig comes first because its camera, controller and transform are handed to later builders. The
 * stage registry and the HUD must both exist before the stage items and the tasks are built, since
 * those builders look them up in the scene and, if one is missing, log an error and build nothing.
 */
#include "scenes/gameplay_scene.h"

#include <iterator>
#include <string>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/key_code.h"
#include "engine/render/render_settings.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "game/core/enums.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/game_manager.h"
#include "scenes/gameplay_civilians.h"
#include "scenes/gameplay_day_night.h"
#include "scenes/ad_gameplay.h"
#include "scenes/gameplay_effect_sounds.h"
#include "scenes/gameplay_hud.h"
#include "scenes/gameplay_inventory.h"
#include "scenes/gameplay_items.h"
#include "scenes/gameplay_level_screens.h"
#include "scenes/gameplay_lobby.h"
#include "scenes/gameplay_player.h"
#include "scenes/gameplay_props.h"
#include "scenes/gameplay_seller.h"
#include "scenes/gameplay_stages.h"
#include "scenes/gameplay_tasks.h"
#include "scenes/gameplay_tool_panel.h"
#include "scenes/gameplay_touch_controls.h"
#include "scenes/gameplay_vehicles.h"
#include "scenes/gameplay_world.h"
#include "scenes/internet_watcher.h"
#include "scenes/sound_service.h"

namespace {

using engine::GameObject;
using engine::Scene;

void BuildEconomyManager(Scene& scene, GameObject& mainCamera, Corvane::ControllerType controls) {
    auto& manager = scene.CreateObject("AdvancedGameManager").AddComponent<Corvane::AdvancedGameManager>();
    manager.CameraMain = &mainCamera;
    manager.controllerType = controls;
    manager.HungrinessActive = true;
    manager.ThirstActive = true;
    // The keys are set for every controller type, not just PC.
    manager.InteractingKey = engine::KeyCode::E;
    manager.RepairingKey = engine::KeyCode::R;
    manager.GrabbingKey = engine::KeyCode::G;
}

// The index must lie in 0 to kStageCount - 1, as it reads kStageLayouts unchecked.
Levels& BuildStageRoot(Scene& scene, int index) {
    const std::string name = "Stage " + std::to_string(index);
    GameObject& root = scene.CreateObject(name);
    const StageLayout& layout = kStageLayouts[index];
    root.transform().localPosition = layout.root;
    auto& stage = root.AddComponent<Levels>();
    // Points become children in layout order, so the child index equals the point index. Later
    // code takes child 1 as the guide target, so nothing may be parented to the root before this
    // loop.
    for (int point = 0; point < static_cast<int>(std::size(layout.points)); ++point) {
        GameObject& guide = scene.CreateObject(name + " Point " + std::to_string(point), &root.transform());
        // Layout points are world positions, not offsets: stage 2 has its root at z 16 and point 1
        // at z 14, which puts that child 2 behind its root.
        guide.transform().SetPosition(layout.points[point]);
    }
    stage.PlayerPosition = root.transform().GetChild(0);
    // The task list switches exactly one stage root on; the first task's is.
    root.SetActive(index == 0);
    return stage;
}

void BuildStageRegistry(Scene& scene, GameObject& player) {
    auto& registry = scene.CreateObject("GameManager").AddComponent<GameManager>();
    registry.Player = &player.transform();
    // Roots are appended in index order, so Levels[k] is stage k and serves task k + 1.
    // BuildStageItems refuses a list shorter than kStageCount.
    for (int index = 0; index < kStageCount; ++index) registry.Levels.emplace_back(&BuildStageRoot(scene, index));

    GameObject& civilians = scene.CreateObject("Npcs");
    civilians.SetActive(false);
    registry.Npcs = &civilians;
}

} // namespace

void BuildGamePlayScene(Scene& scene, Corvane::ControllerType controls) {
    // The economy manager reads the hero's health when it is created, so the
    // player comes first.
    PlayerObjects player = BuildPlayer(scene);
    BuildEconomyManager(scene, player.mainCamera, controls);
    BuildStageRegistry(scene, player.player);
    BuildGroundAndWalls(scene);
    // The complex fades into haze; the map's view from above turns it off.
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor({0.72f, 0.78f, 0.84f, 1});
    engine::RenderSettings::SetFogDensity(0.012f);
    BuildEffectSounds(scene);
    Corvane::GameCanvas& hud = BuildGameplayHud(scene);
    // Takes the same scheme as the economy manager, so the two start in agreement.
    BuildTouchControls(scene, hud, player.controller, controls);
    BuildLevelScreens(scene, hud);
    BuildToolPanel(scene, hud);
    BuildSoundService(scene);
    BuildGameplayItems(scene);
    // Finds the registry and the HUD by type, and adds its groups after the guide points.
    BuildStageItems(scene);
    BuildGameplayCivilians(scene);
    BuildGameplayInventory(scene);
    BuildSellerAndSpeech(scene, hud);
    BuildBedAndOldPapers(scene);
    BuildGameplayTasks(scene);
    BuildVehicles(scene);
    BuildWorldProps(scene, hud, player.player.transform());
    BuildGameplayDayNight(scene);
    BuildGameplayAds(scene, hud);
    // The clock's texts join the money and experience in the HUD's top-right corner.
    DockClockInHud(hud, scene);
    BuildSceneNetCheck(scene);
}
