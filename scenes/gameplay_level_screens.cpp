#include "scenes/gameplay_level_screens.h"

#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud/ui_manager.h"
#include "game/world/on_object_enable_or_disable.h"
#include "scenes/gameplay_hud.h"
#include "scenes/ui_builder.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

using ScreenCall = void (UI_Manager::*)();

engine::Button& AddButton(Scene& scene, Transform& parent, const engine::Ref<UI_Manager>& screens, const std::string& name,
                          UiPlace place, std::string label, ScreenCall call, glm::vec4 face = theme::kButton) {
    return CreateButton(scene, "Button_Level" + name, &parent, place, std::move(label), CallWhileAlive(screens, call), face);
}

// The level and the menu's coins, each with what it counts, under the HUD's
// status panel in the top-right column.
void BuildLevelInfo(Scene& scene, Corvane::GameCanvas& hud, UI_Manager& screens) {
    Transform* column = HudTopRightColumn(hud);
    Transform& parent = column ? *column : hud.transform();
    constexpr float kRow = 44;
    Transform& info = CreatePanel(scene, "Panel_LevelInfo", &parent,
                                  UiPlace::At(engine::Anchor::Top, {320, 2 * kRow + theme::kGap}))
                          .transform();
    const float top = -theme::kGap * 0.5f;
    // The text reads "LEVEL NO: n" by itself.
    screens.Levelno = &CreateLabel(scene, "Levelno", &info, UiPlace::TopStrip(kRow, theme::kPadding, -top), "",
                                   theme::kFontSmall, engine::TextAnchor::MiddleRight, theme::kText);
    CreateLabel(scene, "_TotalCoin_Caption", &info, UiPlace::At(engine::Anchor::TopLeft, {140, kRow}, {theme::kPadding, top - kRow}),
                "Coins", theme::kFontSmall, engine::TextAnchor::MiddleLeft, theme::kTextMuted);
    screens._TotalCoin = &CreateLabel(scene, "_TotalCoin", &info,
                                      UiPlace::At(engine::Anchor::TopRight, {140, kRow}, {-theme::kPadding, top - kRow}), "",
                                      theme::kFontBody, engine::TextAnchor::MiddleRight, theme::kTextGold);
}

} // namespace

void BuildLevelScreens(Scene& scene, Corvane::GameCanvas& hud) {
    Transform& canvas = hud.transform();
    auto& screens = scene.CreateObject("UI_Manager").AddComponent<UI_Manager>();
    const engine::Ref<UI_Manager> target = &screens;

    BuildLevelInfo(scene, hud, screens);

    // One pause screen and one fail screen: the HUD's.
    screens.PausePanal = hud.Panel_Pause;
    screens.FailPanal = hud.Panel_GameOver;

    // A modal over the scene, which runs on slowed down behind it.
    const UiModal success = CreateModal(scene, "SuccessPanal", &canvas, {640, 460});
    CreateLabel(scene, "Text_SuccessTitle", &success.dialog, UiPlace::At(engine::Anchor::Top, {600, 64}, {0, -theme::kPadding}),
                "Level complete", theme::kFontTitle, engine::TextAnchor::MiddleCenter, theme::kTextGood);
    AddButton(scene, success.dialog, target, "Next", UiPlace::At(engine::Anchor::Top, {380, theme::kButtonHeight}, {0, -110}),
              "Next level", &UI_Manager::NextFunction, theme::kButtonGood);
    // The bonus offer, gone once claimed.
    GameObject& coins = CreatePanel(scene, "CoinPanal", &success.dialog,
                                    UiPlace::At(engine::Anchor::Bottom, {580, 180}, {0, theme::kPadding}), theme::kPanelRow)
                            .gameObject();
    CreateLabel(scene, "Text_CoinBonus", &coins.transform(), UiPlace::At(engine::Anchor::Top, {540, 56}, {0, -theme::kGap}),
                "Bonus: 100 coins", theme::kFontBody, engine::TextAnchor::MiddleCenter, theme::kTextGold);
    AddButton(scene, coins.transform(), target, "Claim",
              UiPlace::At(engine::Anchor::Bottom, {320, theme::kButtonHeight}, {0, theme::kPadding}), "Claim",
              &UI_Manager::ClaimButton);
    success.scrim.SetActive(false);
    screens.SuccessPanal = &success.scrim;
    screens.CoinPanal = &coins;

    // Up as the scene starts, gone 3 s later.
    GameObject& cover = CreatePanel(scene, "LoadingScreenPanal", &canvas, UiPlace::Fill(), {0.05f, 0.08f, 0.1f, 1}).gameObject();
    cover.AddComponent<OnObjectEnableOrDisable>().OnObjectEnable = CallOn(target, &UI_Manager::fadeoutscreen);
    screens.LoadingScreenPanal = &cover;
}
