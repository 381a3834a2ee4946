#include "scenes/gameplay_level_screens.h"

#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "game/hud/ui_manager.h"
#include "game/world/on_object_enable_or_disable.h"
#include "scenes/ui_builder.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

constexpr glm::vec4 kPanelColor = {0.05f, 0.08f, 0.1f, 0.9f};
constexpr UiRect kPanelRect = {{960, 540}, {700, 500}};

using ScreenCall = void (UI_Manager::*)();

void AddButton(Scene& scene, Transform& panel, const engine::Ref<UI_Manager>& screens, const std::string& label,
               float y, ScreenCall call) {
    const UiRect rect = {{960, y}, {320, 60}};
    GameObject& object = CreateImage(scene, "Button_Level" + label, &panel, rect, kButtonColor).gameObject();
    object.AddComponent<engine::Button>().onClick = CallOn(screens, call);
    CreateText(scene, "Button_Level" + label + "_Label", &object.transform(), rect, label);
}

GameObject& CreateScreen(Scene& scene, const char* name, Transform& canvas) {
    GameObject& panel = CreateImage(scene, name, &canvas, kPanelRect, kPanelColor).gameObject();
    panel.SetActive(false);
    return panel;
}

} // namespace

void BuildLevelScreens(Scene& scene, Corvane::GameCanvas& hud) {
    Transform& canvas = hud.transform();
    auto& screens = scene.CreateObject("UI_Manager").AddComponent<UI_Manager>();
    const engine::Ref<UI_Manager> target = &screens;

    Transform& labels = hud.Panel_GameUI ? hud.Panel_GameUI->transform() : canvas;
    screens.Levelno = &CreateText(scene, "Levelno", &labels, {{1300, 1040}, {240, 40}});
    screens._TotalCoin = &CreateText(scene, "_TotalCoin", &labels, {{1300, 1000}, {240, 40}});

    // One pause screen and one fail screen: the HUD's.
    screens.PausePanal = hud.Panel_Pause;
    screens.FailPanal = hud.Panel_GameOver;

    GameObject& success = CreateScreen(scene, "SuccessPanal", canvas);
    AddButton(scene, success.transform(), target, "Next", 580, &UI_Manager::NextFunction);
    GameObject& coins = CreateImage(scene, "CoinPanal", &success.transform(), {{960, 460}, {400, 90}}).gameObject();
    AddButton(scene, coins.transform(), target, "Claim", 460, &UI_Manager::ClaimButton);
    screens.SuccessPanal = &success;
    screens.CoinPanal = &coins;

    // Up as the scene starts, gone 3 s later.
    GameObject& cover = CreateImage(scene, "LoadingScreenPanal", &canvas, kFullScreen, kPanelColor).gameObject();
    cover.AddComponent<OnObjectEnableOrDisable>().OnObjectEnable = CallOn(target, &UI_Manager::fadeoutscreen);
    screens.LoadingScreenPanal = &cover;
}
