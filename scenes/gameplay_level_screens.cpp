/*
 * Builds the level's labels, buttons and modal screens on the HUD's canvas and stores them in the
 * fields of one UI_Manager, which later shows, hides and fills them. BuildLevelScreens makes that
 * manager first, because the buttons and the cover's callback are bound to it as they are created.
 * A press runs from the button through a Ref to a member function of the manager. The HUD has to
 * be built beforehand: its top-right column and game-over panel are looked up here, not created.
 * The pause and success screens are completed while active and then switched off, while the cover
 * is left on.
 */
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

// The name gets the prefix "Button_Level", so "Pause" makes "Button_LevelPause". The callback
// holds the manager by Ref rather than by plain reference, since a button may outlast it.
engine::Button& AddButton(Scene& scene, Transform& parent, UI_Manager& screens, const std::string& name, UiPlace place,
                          std::string label, ScreenCall call, glm::vec4 face = theme::kButton) {
    return CreateButton(scene, "Button_Level" + name, &parent, place, std::move(label),
                        CallWhileAlive(engine::Ref<UI_Manager>(&screens), call), face);
}

// A modal's dialog, where CreateModal put it.
Transform* DialogOf(const engine::Ref<GameObject>& modal) {
    // The child is found by name: a scrim called "PausePanal" is searched for "PausePanal_Dialog",
    // so renaming the scrim alone breaks the lookup. An empty Ref gives null, which the caller has
    // to test for.
    GameObject* scrim = modal.Get();
    return scrim ? scrim->transform().Find(scrim->name + "_Dialog") : nullptr;
}

// Buttons down a dialog under its title, centred.
UiPlace StackedButton(int index) {
    // Index 0 starts 110 below the dialog's top and each further one a button and a gap lower. The
    // pause dialog's height counts on the same 110, so change both together.
    constexpr float kTitleSpace = 110;
    return UiPlace::At(engine::Anchor::Top, {380, theme::kButtonHeight},
                       {0, -kTitleSpace - static_cast<float>(index) * (theme::kButtonHeight + theme::kGap)});
}

// The level and the menu's coins, each with what it counts, and the level's
// pause button, under the HUD's status panel in the top-right column.
void BuildLevelInfo(Scene& scene, Corvane::GameCanvas& hud, UI_Manager& screens) {
    // A HUD without the column still gets the panel, placed on the canvas itself.
    Transform* column = HudTopRightColumn(hud);
    Transform& parent = column ? *column : hud.transform();
    constexpr float kRow = 44;
    constexpr float kPauseHeight = 64;
    // The height is two rows of 44, the button's 64 and two gaps. Half a gap lies above the first
    // row, half between the second row and the button, and a whole one under the button.
    Transform& info = CreatePanel(scene, "Panel_LevelInfo", &parent,
                                  UiPlace::At(engine::Anchor::Top, {320, 2 * kRow + kPauseHeight + 2 * theme::kGap}))
                          .transform();
    // Negative because offsets from a top anchor run downwards; TopStrip is given the same
    // distance as a positive number.
    const float top = -theme::kGap * 0.5f;
    // The text reads "LEVEL NO: n" by itself.
    screens.Levelno = &CreateLabel(scene, "Levelno", &info, UiPlace::TopStrip(kRow, theme::kPadding, -top), "",
                                   theme::kFontSmall, engine::TextAnchor::MiddleRight, theme::kText);
    CreateLabel(scene, "_TotalCoin_Caption", &info, UiPlace::At(engine::Anchor::TopLeft, {140, kRow}, {theme::kPadding, top - kRow}),
                "Coins", theme::kFontSmall, engine::TextAnchor::MiddleLeft, theme::kTextMuted);
    screens._TotalCoin = &CreateLabel(scene, "_TotalCoin", &info,
                                      UiPlace::At(engine::Anchor::TopRight, {140, kRow}, {-theme::kPadding, top - kRow}), "",
                                      theme::kFontBody, engine::TextAnchor::MiddleRight, theme::kTextGold);
    AddButton(scene, info, screens, "Pause",
              UiPlace::At(engine::Anchor::Bottom, {320 - 2 * theme::kPadding, kPauseHeight}, {0, theme::kGap}), "Level menu",
              &UI_Manager::Pausefun);
}

// The level's pause: the scene runs on slowed down and silent behind it.
void BuildPauseScreen(Scene& scene, Transform& canvas, UI_Manager& screens) {
    // Room for the title, three stacked buttons each with its gap, and the bottom padding. A
    // fourth button needs the 3 raised as well.
    const UiModal pause = CreateModal(scene, "PausePanal", &canvas, {560, 110 + 3 * (theme::kButtonHeight + theme::kGap) + theme::kPadding});
    CreateLabel(scene, "Text_LevelPauseTitle", &pause.dialog,
                UiPlace::At(engine::Anchor::Top, {520, 64}, {0, -theme::kPadding}), "Level paused", theme::kFontTitle,
                engine::TextAnchor::MiddleCenter);
    AddButton(scene, pause.dialog, screens, "Resume", StackedButton(0), "Resume", &UI_Manager::ResumeFunction,
              theme::kButtonGood);
    AddButton(scene, pause.dialog, screens, "Restart", StackedButton(1), "Restart level", &UI_Manager::RestartFunction);
    // Three buttons lead to HomeFunction, so each has a name of its own: "Home" here, "FailHome"
    // and "SuccessHome" on the other two screens.
    AddButton(scene, pause.dialog, screens, "Home", StackedButton(2), "Main menu", &UI_Manager::HomeFunction);
    pause.scrim.SetActive(false);
    screens.PausePanal = &pause.scrim;
}

} // namespace

void BuildLevelScreens(Scene& scene, Corvane::GameCanvas& hud) {
    Transform& canvas = hud.transform();
    // The manager has an object of its own outside the canvas, so switching a screen off does not
    // switch the manager off with it.
    auto& screens = scene.CreateObject("UI_Manager").AddComponent<UI_Manager>();

    BuildLevelInfo(scene, hud, screens);
    BuildPauseScreen(scene, canvas, screens);

    // The one fail of play is the HUD's game over: its panel is the fail
    // screen, with the level's way home under its restart.
    screens.FailPanal = hud.Panel_GameOver;
    // Without a game-over dialog only this button is left out; the rest of the screens are still
    // built.
    if (Transform* dialog = DialogOf(hud.Panel_GameOver))
        AddButton(scene, *dialog, screens, "FailHome", UiPlace::At(engine::Anchor::Bottom, {380, theme::kButtonHeight}, {0, theme::kPadding}),
                  "Main menu", &UI_Manager::HomeFunction);

    // A modal over the scene, which runs on slowed down behind it.
    const UiModal success = CreateModal(scene, "SuccessPanal", &canvas, {640, 460 + theme::kButtonHeight + theme::kGap});
    CreateLabel(scene, "Text_SuccessTitle", &success.dialog, UiPlace::At(engine::Anchor::Top, {600, 64}, {0, -theme::kPadding}),
                "Level complete", theme::kFontTitle, engine::TextAnchor::MiddleCenter, theme::kTextGood);
    AddButton(scene, success.dialog, screens, "Next", StackedButton(0), "Next level", &UI_Manager::NextFunction,
              theme::kButtonGood);
    AddButton(scene, success.dialog, screens, "SuccessHome", StackedButton(1), "Main menu", &UI_Manager::HomeFunction);
    // The bonus offer, gone once claimed.
    GameObject& coins = CreatePanel(scene, "CoinPanal", &success.dialog,
                                    UiPlace::At(engine::Anchor::Bottom, {580, 180}, {0, theme::kPadding}), theme::kPanelRow)
                            .gameObject();
    // The amount is fixed text, not read from the manager, so it has to be kept in step with the
    // bonus by hand.
    CreateLabel(scene, "Text_CoinBonus", &coins.transform(), UiPlace::At(engine::Anchor::Top, {540, 56}, {0, -theme::kGap}),
                "Bonus: 100 coins", theme::kFontBody, engine::TextAnchor::MiddleCenter, theme::kTextGold);
    // A child of the bonus panel, so hiding the panel takes the button with it.
    AddButton(scene, coins.transform(), screens, "Claim",
              UiPlace::At(engine::Anchor::Bottom, {320, theme::kButtonHeight}, {0, theme::kPadding}), "Claim",
              &UI_Manager::ClaimButton);
    // Only the scrim goes off. The bonus panel stays active in itself, so it appears together with
    // the screen.
    success.scrim.SetActive(false);
    screens.SuccessPanal = &success.scrim;
    screens.CoinPanal = &coins;

    // Up as the scene starts, gone 3 s later.
    GameObject& cover = CreatePanel(scene, "LoadingScreenPanal", &canvas, UiPlace::Fill(), {0.05f, 0.08f, 0.1f, 1}).gameObject();
    cover.AddComponent<OnObjectEnableOrDisable>().OnObjectEnable =
        CallOn(engine::Ref<UI_Manager>(&screens), &UI_Manager::fadeoutscreen);
    screens.LoadingScreenPanal = &cover;
}
