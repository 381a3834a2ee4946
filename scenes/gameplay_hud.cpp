#include "scenes/gameplay_hud.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/hud/clip_hide.h"
#include "game/hud/look_sensitivity_slider.h"
#include "game/hud/settings_manager.h"
#include "game/inventory/food_drink_consume.h"
#include "game/player/hero_player_script.h"
#include "game/tasks/target_pointer.h"
#include "scenes/clips.h"
#include "scenes/ui_builder.h"

namespace {

using Corvane::GameCanvas;
using Corvane::HeroPlayerScript;
using engine::GameObject;
using engine::Scene;
using engine::Transform;

constexpr glm::vec4 kHealthColor = {0.85f, 0.2f, 0.2f, 1};
constexpr glm::vec4 kStaminaColor = {0.95f, 0.75f, 0.15f, 1};
constexpr glm::vec4 kFullnessColor = {0.9f, 0.5f, 0.15f, 1};
constexpr glm::vec4 kHydrationColor = {0.2f, 0.55f, 0.95f, 1};
constexpr glm::vec4 kClear = {1, 1, 1, 0};
// Dark enough under white words to read at 4.5:1.
constexpr glm::vec4 kNoticeGood = {theme::kButtonGood.x, theme::kButtonGood.y, theme::kButtonGood.z, 0.95f};
constexpr glm::vec4 kNoticeBad = {theme::kButtonBad.x, theme::kButtonBad.y, theme::kButtonBad.z, 0.95f};
// Notices draw over every panel of the HUD, the shop and the tool panel included.
constexpr int kNoticeSortingOrder = 10;

// The bars' column, from the top-left corner down.
constexpr glm::vec2 kBarSize = {320, 24};
constexpr float kBarStep = kBarSize.y + theme::kGap;
constexpr float kBarIcon = kBarSize.y - 2;
// The top-centre buttons.
constexpr glm::vec2 kTopButtonSize = {150, 64};
constexpr float kTopButtonStep = kTopButtonSize.x + theme::kGap;
// The top-right column: money, experience, clock and day, one row each.
constexpr float kStatusWidth = 320;
constexpr float kStatusRow = 44;
// The touch cluster in the bottom-right corner; Button_Interact is its bottom-left.
constexpr glm::vec2 kInteractOffset = {-(theme::kMargin + 150 + theme::kMargin), theme::kMargin};

GameObject& CreateHiddenPanel(Scene& scene, std::string name, Transform* parent, UiPlace place) {
    GameObject& panel = CreatePanel(scene, std::move(name), parent, place).gameObject();
    panel.SetActive(false);
    return panel;
}

engine::Animation& AddClipAnimation(GameObject& object, engine::AnimationClipRef clip) {
    auto& animation = object.AddComponent<engine::Animation>();
    animation.clip = std::move(clip);
    return animation;
}

// A labelled button that calls the HUD.
engine::Button& CreateHudButton(Scene& scene, GameCanvas& hud, const std::string& name, Transform& parent,
                                UiPlace place, std::string label, void (GameCanvas::*click)(),
                                glm::vec4 face = theme::kButton) {
    return CreateButton(scene, name, &parent, place, std::move(label),
                        CallWhileAlive(engine::Ref<GameCanvas>(&hud), click), face);
}

// A dialog's heading along its top.
void AddTitle(Scene& scene, const std::string& name, Transform& dialog, std::string title) {
    const UiPlace top = UiPlace::TopStrip(64, theme::kPadding, theme::kPadding);
    CreateLabel(scene, name, &dialog, top, std::move(title), theme::kFontTitle, engine::TextAnchor::MiddleCenter);
}

// Buttons stacked down a dialog, under its title, centred.
UiPlace StackedButton(int index, float titleSpace = 96) {
    const float step = theme::kButtonHeight + theme::kGap;
    return UiPlace::At(engine::Anchor::Top, {380, theme::kButtonHeight}, {0, -titleSpace - index * step});
}

// A vital bar: the group panel the HUD may hide, on a dark track, holding the filled image.
struct Bar {
    GameObject& group;
    engine::Image& fill;
};

// Each bar has its vital's icon at its left end, the fill running on from it.
Bar CreateBar(Scene& scene, const std::string& name, Transform& parent, int row, glm::vec4 color, const char* icon) {
    const UiPlace place = UiPlace::At(engine::Anchor::TopLeft, kBarSize, {theme::kMargin, -theme::kMargin - row * kBarStep});
    GameObject& group = CreatePanel(scene, "Panel_" + name, &parent, place, theme::kTrack).gameObject();
    CreateIcon(scene, "Icon_" + name, &group.transform(), UiPlace::At(engine::Anchor::Left, {kBarIcon, kBarIcon}, {2, 0}),
               icon);
    const UiPlace fill = UiPlace::Edges(engine::Anchor::BottomLeft, engine::Anchor::TopRight, kBarIcon + 4, 3, 3, 3);
    return {group, CreateImage(scene, "Image_" + name, &group.transform(), fill, color)};
}

// An icon and a caption on the left of a status row, its value on the right.
engine::Text& StatusRow(Scene& scene, Transform& panel, int row, const char* valueName, const char* caption,
                        glm::vec4 valueColor, const char* icon = nullptr) {
    const float y = -theme::kGap * 0.5f - row * kStatusRow;
    constexpr float kIcon = 32;
    if (icon)
        CreateIcon(scene, std::string(valueName) + "_Icon", &panel,
                   UiPlace::At(engine::Anchor::TopLeft, {kIcon, kIcon}, {theme::kPadding, y - (kStatusRow - kIcon) / 2}), icon);
    const float captionAt = icon ? theme::kPadding + kIcon + theme::kGap * 0.5f : theme::kPadding;
    if (caption)
        CreateLabel(scene, std::string(valueName) + "_Caption", &panel,
                    UiPlace::At(engine::Anchor::TopLeft, {120 + theme::kPadding - captionAt, kStatusRow}, {captionAt, y}),
                    caption, theme::kFontSmall, engine::TextAnchor::MiddleLeft, theme::kTextMuted);
    return CreateLabel(scene, valueName, &panel,
                       UiPlace::At(engine::Anchor::TopRight, {kStatusWidth - 120 - 2 * theme::kPadding, kStatusRow},
                                   {-theme::kPadding, y}),
                       "", theme::kFontBody, engine::TextAnchor::MiddleRight, valueColor);
}

void BuildStatus(Scene& scene, GameCanvas& hud, Transform& gameUi) {
    engine::Image& crosshair = CreateImage(scene, "Crosshair", &gameUi, UiPlace::At(engine::Anchor::Center, {24, 24}));
    // A mark to aim with: a press at the centre goes on to the look pad.
    crosshair.raycastTarget = false;
    hud.Crosshair = &crosshair.gameObject();
    // The economy manager shows it when the scene starts.
    hud.Crosshair->SetActive(false);

    hud.Image_Health = &CreateBar(scene, "Health", gameUi, 0, kHealthColor, "HealthIcon").fill;
    hud.Image_Stamina = &CreateBar(scene, "Stamina", gameUi, 1, kStaminaColor, "StaminaIcon").fill;
    const Bar fullness = CreateBar(scene, "Hungriness", gameUi, 2, kFullnessColor, "HungerIcon");
    hud.Image_Hungriness = &fullness.fill;
    hud.Panel_Hungriness = &fullness.group;
    const Bar hydration = CreateBar(scene, "Thirst", gameUi, 3, kHydrationColor, "ThirstIcon");
    hud.Image_Thirst = &hydration.fill;
    hud.Panel_Thirst = &hydration.group;

    // The column down the top-right corner: this panel, then what the level screens add.
    GameObject& column = CreateUiObject(scene, kHudTopRightColumn, &gameUi,
                                        UiPlace::At(engine::Anchor::TopRight, {kStatusWidth, 0}, {-theme::kMargin, -theme::kMargin}));
    auto& rows = column.AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing = theme::kGap;
    column.AddComponent<engine::ContentSizeFitter>();
    Transform& status = CreatePanel(scene, "Panel_Status", &column.transform(),
                                    UiPlace::At(engine::Anchor::Top, {kStatusWidth, 4 * kStatusRow + theme::kGap}))
                            .transform();
    hud.Text_Money = &StatusRow(scene, status, 0, "Text_Money", "Money", theme::kTextGold, "Coin");
    hud.Text_Experience = &StatusRow(scene, status, 1, "Text_Experience", "XP", theme::kText, "Experience");

    // Under the crosshair, clear of the task row and the touch controls, each
    // on a dark ground while it has words, to read over the bright world.
    hud.Text_Info = &CreateBackedLabel(scene, "Text_Info", &gameUi, UiPlace::At(engine::Anchor::Center, {640, 96}, {0, -130}));
    hud.Text_RepairHint = &CreateBackedLabel(scene, "Text_RepairHint", &gameUi,
                                             UiPlace::At(engine::Anchor::Center, {400, 48}, {0, -210}));
    hud.Text_GrabHint = &CreateBackedLabel(scene, "Text_GrabHint", &gameUi,
                                           UiPlace::At(engine::Anchor::Center, {400, 48}, {0, -264}));

    // Along the top, in the middle.
    engine::Button& map = CreateHudButton(scene, hud, "Button_Map", gameUi,
                                          UiPlace::At(engine::Anchor::Top, kTopButtonSize, {-kTopButtonStep, -theme::kMargin}),
                                          "", &GameCanvas::ToogleMap);
    // The HUD writes the label at start, after the input scheme.
    hud.Text_Map = &CreateLabel(scene, "Text_Map", &map.transform(), UiPlace::Fill(theme::kPadding * 0.5f), "Map",
                                theme::kFontBody, engine::TextAnchor::MiddleCenter);
    CreateHudButton(scene, hud, "Button_Tab", gameUi, UiPlace::At(engine::Anchor::Top, kTopButtonSize, {0, -theme::kMargin}),
                    "Tools", &GameCanvas::Click_Tab);
    CreateHudButton(scene, hud, "Button_Pause", gameUi,
                    UiPlace::At(engine::Anchor::Top, kTopButtonSize, {kTopButtonStep, -theme::kMargin}), "Pause",
                    &GameCanvas::Click_ButtonPause);
}

void BuildControls(Scene& scene, GameCanvas& hud, Transform& gameUi) {
    const std::pair<const char*, UiPlace> groups[] = {
        {"Panel_Joystick", UiPlace::At(engine::Anchor::BottomLeft, {400, 400})},
        {"Panel_LookPad", UiPlace::Span({0.5f, 0}, engine::Anchor::TopRight)},
        {"Panel_ActionButtons", UiPlace::At(engine::Anchor::BottomRight, {372, 372})},
    };
    for (const auto& [name, place] : groups) hud.Panels_Mobile.emplace_back(&CreateUiObject(scene, name, &gameUi, place));

    // Shown under PC with each interaction prompt; under touch the bottom-left
    // of the action buttons in the bottom-right corner.
    engine::Button& interactButton = CreateButton(
        scene, "Button_Interact", &gameUi, UiPlace::At(engine::Anchor::BottomRight, {150, 150}, kInteractOffset), "INTERACT", nullptr);
    // The size of the touch buttons beside it, which fits the word on one line.
    if (engine::Text* label = ButtonLabel(interactButton)) label->fontSize = theme::kFontSmall;
    GameObject& interact = interactButton.gameObject();
    // Held, it drives the hero's interaction every frame.
    auto& hold = interact.AddComponent<engine::EventTrigger>();
    hold.pointerDown.AddListener([] {
        if (HeroPlayerScript* hero = HeroPlayerScript::Instance.Get()) hero->PointerDown();
    });
    hold.pointerUp.AddListener([] {
        if (HeroPlayerScript* hero = HeroPlayerScript::Instance.Get()) hero->PointerUp();
    });
    interact.SetActive(false);
    hud.Button_Interact = &interact;
}

// Down the left edge, under the task card. The rows are the only faces, so
// an empty list shows nothing and takes no press from the view; the list's
// layout group stacks them from the top.
void BuildFoodDrinkList(Scene& scene, GameCanvas& hud, Transform& gameUi) {
    GameObject& panel =
        ::CreatePanel(scene, "Panel_FoodDrink", &gameUi, UiPlace::At(engine::Anchor::Left, {320, 400}, {theme::kMargin, 0}),
                      kClear)
            .gameObject();
    GameObject& container = CreateUiObject(scene, "Container_FoodDrink", &panel.transform(), UiPlace::Fill());
    auto& rows = container.AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing = theme::kGap;
    hud.Panel_FoodDrink = &panel;
    hud.Container_FoodDrink = &container;
    // One row a stocked food or drink; pressing it eats or drinks one.
    hud.Item_FoodDrink = std::make_shared<engine::Prefab>("Item_FoodDrink", [](Scene& into, Transform* parent) -> GameObject& {
        GameObject& row =
            ::CreatePanel(into, "Item_FoodDrink", parent, UiPlace::At(engine::Anchor::TopLeft, {320, 64}), theme::kPanelRow)
                .gameObject();
        auto& consume = row.AddComponent<Corvane::FoodDrinkConsume>();
        Transform& on = row.transform();
        consume.image = &CreateImage(into, "Image_FoodDrink", &on, UiPlace::At(engine::Anchor::Left, {44, 44}, {theme::kGap, 0}));
        consume.text_name = &CreateLabel(into, "Text_FoodDrinkName", &on, UiPlace::Span({0.22f, 0}, {0.74f, 1}, {0, 8}), "",
                                         theme::kFontBody);
        consume.text_amount = &CreateLabel(into, "Text_FoodDrinkAmount", &on, UiPlace::Span({0.76f, 0}, {0.96f, 1}, {0, 8}),
                                           "", theme::kFontBody, engine::TextAnchor::MiddleRight);
        row.AddComponent<engine::Button>().onClick =
            CallOn(engine::Ref<Corvane::FoodDrinkConsume>(&consume), &Corvane::FoodDrinkConsume::Consume);
        return row;
    });
}

// Each hand stands at what it points to: the Tools button, which opens the
// tool panel and the inventory behind it; the tool panel's build and clean
// choices (over the panel's top edge, so they show above it); the crosshair
// on the machine to clean; the grab and repair hints.
void BuildTutorialPointers(Scene& scene, GameCanvas& hud, Transform& gameUi) {
    constexpr glm::vec2 kHand = {96, 96};
    const UiPlace underTools = UiPlace::At(engine::Anchor::Top, kHand, {0, -theme::kMargin - kTopButtonSize.y - theme::kGap});
    UiPlace overBuildChoice = UiPlace::At(engine::Anchor::Center, kHand, {-100, 130 + theme::kGap + kHand.y / 2});
    UiPlace overCleanChoice = overBuildChoice;
    overCleanChoice.offset.x = 300;
    const UiPlace byCrosshair = UiPlace::At(engine::Anchor::Center, kHand, {90, -40});
    const UiPlace byGrabHint = UiPlace::At(engine::Anchor::Center, kHand, {260, -264});
    const UiPlace byRepairHint = UiPlace::At(engine::Anchor::Center, kHand, {260, -210});
    const std::tuple<const char*, engine::Ref<GameObject>*, UiPlace> pointers[] = {
        {"HandposterImageForInverntory", &hud.HandposterImageForInverntory, underTools},
        {"handPosterImageForDispatch", &hud.handPosterImageForDispatch, byGrabHint},
        {"handPosterImageForBuild", &hud.handPosterImageForBuild, underTools},
        {"handPosterImageForBuild2", &hud.handPosterImageForBuild2, overBuildChoice},
        {"handPosterImageForCleanMachine", &hud.handPosterImageForCleanMachine, byCrosshair},
        {"handPosterImageForCleanMachinetol", &hud.handPosterImageForCleanMachinetol, overCleanChoice},
        {"HandTutorialPoolMachine1", &hud.HandTutorialPoolMachine1, byRepairHint},
        {"CleanMachineHand", &hud.CleanMachineHand, underTools},
    };
    for (const auto& [name, field, place] : pointers) {
        // A picture only: a press on it reaches what it points at.
        engine::Image& pointer = CreateIcon(scene, name, &gameUi, place, "Hand");
        pointer.gameObject().SetActive(false);
        *field = &pointer.gameObject();
    }
}

// The notices, on a canvas of their own that sorts over the HUD's, so the
// shop, the tool panel and every dialog lie under them. Neither takes a press.
void BuildNotices(Scene& scene, GameCanvas& hud) {
    GameObject& layer = CreateUiObject(scene, "Canvas_Notices", nullptr, UiPlace::Fill());
    layer.AddComponent<engine::Canvas>().sortingOrder = kNoticeSortingOrder;

    engine::Image& warning = CreatePanel(scene, "Panel_WarningPanel", &layer.transform(),
                                         UiPlace::At(engine::Anchor::Center, {760, 96}, {0, 300}), kNoticeGood);
    warning.raycastTarget = false;
    CreateLabel(scene, "Text_Warning", &warning.transform(), UiPlace::Fill(theme::kPadding), "", theme::kFontBody,
                engine::TextAnchor::MiddleCenter);
    warning.gameObject().SetActive(false);
    hud.Panel_WarningPanel = &warning.gameObject();

    // Left of the money it changes, on a dark ground that the green and the red read on.
    // Pure red and green read on near black only: at 4.5:1 when the best fit
    // shrinks them, at 3:1 from 24 pixels up.
    const UiPlace beside = UiPlace::At(engine::Anchor::TopRight, {240, 64},
                                       {-theme::kMargin - kStatusWidth - theme::kGap, -theme::kMargin});
    engine::Image& notice =
        CreatePanel(scene, "Panel_SpendGetNotification", &layer.transform(), beside, {0.01f, 0.01f, 0.02f, 0.95f});
    notice.raycastTarget = false;
    AddClipAnimation(notice.gameObject(), clips::PopUpScaleIn("SpendGetNotification", 1.5f));
    notice.gameObject().AddComponent<Corvane::ClipHide>(); // off the screen when the clip ends
    hud.Text_SpendGetNotification = &CreateLabel(scene, "Text_SpendGetNotification", &notice.transform(),
                                                 UiPlace::Fill(4), "", theme::kFontTitle, engine::TextAnchor::MiddleCenter);
    notice.gameObject().SetActive(false);
    hud.Panel_SpendGetNotification = &notice.gameObject();

    hud.color_positive = kNoticeGood;
    hud.color_negative = kNoticeBad;
}

void BuildOverlays(Scene& scene, GameCanvas& hud, Transform& canvas) {
    engine::Image& blink = CreateImage(scene, "Image_Blinking", &canvas, UiPlace::Fill(), {0, 0, 0, 1});
    AddBlinkClips(blink.gameObject());
    blink.gameObject().SetActive(false);
    hud.image_Blinking = &blink;

    engine::Image& blood = CreateImage(scene, "Image_Sprite_Blood", &canvas, UiPlace::Fill(), {0.6f, 0, 0, 0.7f});
    // A flash over the view: the pointer goes on through it.
    blood.raycastTarget = false;
    AddClipAnimation(blood.gameObject(), clips::Fade("BloodEffect", 0.7f, 0, 1.0f));
    blood.gameObject().SetActive(false);
    hud.Image_Sprite_Blood = &blood;
}

// One setting's button with the bar shown while the setting is off, and the
// events that the panel fires for the setting's state.
struct SettingButton {
    const char* buttonName;
    const char* offBarName;
    const char* label;
    void (SettingsManager::*press)();
    void (SettingsManager::*on)();
    void (SettingsManager::*off)();
};

constexpr float kSettingIcon = 44;

void AddSettingButton(Scene& scene, Transform& dialog, SettingsManager& settings, OnOffSystem& system,
                      const SettingButton& layout, int index) {
    const engine::Ref<SettingsManager> target = &settings;
    engine::Button& button = CreateButton(scene, layout.buttonName, &dialog, StackedButton(index, 200), "",
                                          CallWhileAlive(target, layout.press));
    // The setting's picture at the face's left: "SoundOn", and "SoundOff" while off.
    const UiPlace iconPlace = UiPlace::At(engine::Anchor::Left, {kSettingIcon, kSettingIcon}, {theme::kPadding, 0});
    CreateIcon(scene, std::string(layout.buttonName) + "_Icon", &button.transform(), iconPlace,
               std::string(layout.label) + "On");
    // Dims the face while the setting is off; the label stays readable over it.
    GameObject& offBar =
        CreateImage(scene, layout.offBarName, &button.transform(), UiPlace::Fill(), {0, 0, 0, 0.6f}).gameObject();
    // The off picture on the dimmed face, hiding the on one.
    engine::Image& offBacking = CreateImage(scene, std::string(layout.offBarName) + "_Backing", &offBar.transform(), iconPlace,
                                            glm::vec4(glm::vec3(theme::kButton) * 0.4f, 1));
    offBacking.raycastTarget = false;
    CreateIcon(scene, std::string(layout.offBarName) + "_Icon", &offBacking.transform(), UiPlace::Fill(),
               std::string(layout.label) + "Off");
    offBar.SetActive(false);
    CreateLabel(scene, std::string(layout.buttonName) + "_Label", &button.transform(), UiPlace::Fill(theme::kPadding * 0.5f),
                layout.label, theme::kFontBody, engine::TextAnchor::MiddleCenter);

    system.OnAndOffBar = &offBar;
    system.OnSystemEvent = CallOn(target, layout.on);
    system.OffSystemEvent = CallOn(target, layout.off);
}

void BuildSettingsPanel(Scene& scene, GameCanvas& hud, Transform& canvas) {
    // Opened from the pause menu, so hidden at start.
    const UiModal modal = CreateModal(scene, "Panel_Settings", &canvas, {620, 620});
    GameObject& panel = modal.scrim;
    Transform& dialog = modal.dialog;
    auto& settings = panel.AddComponent<SettingsManager>();
    AddTitle(scene, "Text_SettingsTitle", dialog, "Settings");
    // Under the title, above the setting buttons.
    CreateLabel(scene, "Slider_LookSensitivity_Label", &dialog, UiPlace::At(engine::Anchor::Top, {480, 36}, {0, -96}),
                "Look sensitivity", theme::kFontSmall, engine::TextAnchor::MiddleCenter);
    CreatePanel(scene, "Slider_LookSensitivity", &dialog, UiPlace::At(engine::Anchor::Top, {480, 32}, {0, -144}),
                theme::kTrack)
        .gameObject()
        .AddComponent<engine::Slider>()
        .gameObject()
        .AddComponent<Corvane::LookSensitivitySlider>();
    AddSettingButton(scene, dialog, settings, settings.sound,
                     {"Button_Sound", "Image_SoundOff", "Sound", &SettingsManager::SoundBtn, &SettingsManager::SoundOn,
                      &SettingsManager::SoundOff},
                     0);
    AddSettingButton(scene, dialog, settings, settings.music,
                     {"Button_Music", "Image_MusicOff", "Music", &SettingsManager::MusicBtn, &SettingsManager::MusicOn,
                      &SettingsManager::MusicOff},
                     1);
    AddSettingButton(scene, dialog, settings, settings.vibration,
                     {"Button_Vibration", "Image_VibrationOff", "Vibration", &SettingsManager::VibrationBtn,
                      &SettingsManager::VibrationOn, &SettingsManager::VibrationOff},
                     2);
    CreateHudButton(scene, hud, "Button_Close_Settings", dialog, StackedButton(3, 224), "Back",
                    &GameCanvas::Click_Close_Settings);
    panel.SetActive(false);
    hud.Panel_Settings = &panel;
}

void BuildPanels(Scene& scene, GameCanvas& hud, Transform& canvas) {
    // The shop and the inventory: a centred dialog, below the task card and
    // above the seller's words at the bottom, narrow enough on a wide screen
    // to leave the level's card on the right whole; under the pause menu,
    // which may come over it.
    GameObject& inventory =
        ::CreatePanel(scene, "Panel_Inventory", &canvas, UiPlace::At(engine::Anchor::Center, {1200, 600}, {0, -40})).gameObject();
    inventory.SetActive(false);
    hud.Panel_Inventory = &inventory;
    const UiModal pause = CreateModal(scene, "Panel_Pause", &canvas, {560, 600});
    AddTitle(scene, "Text_PauseTitle", pause.dialog, "Paused");
    const std::tuple<const char*, const char*, void (GameCanvas::*)(), glm::vec4> pauseButtons[] = {
        {"Continue", "Continue", &GameCanvas::Click_Continue, theme::kButtonGood},
        {"Settings", "Settings", &GameCanvas::Click_Settings, theme::kButton},
        {"Restart", "Restart", &GameCanvas::Click_Restart, theme::kButton},
        {"MainMenu", "Main menu", &GameCanvas::BacktoMainMenu, theme::kButton},
        {"Quit", "Quit", &GameCanvas::Click_BacktoMenu, theme::kButtonBad},
    };
    int row = 0;
    for (const auto& [name, label, click, face] : pauseButtons)
        CreateHudButton(scene, hud, std::string("Button_") + name, pause.dialog, StackedButton(row++), label, click, face);
    pause.scrim.SetActive(false);
    hud.Panel_Pause = &pause.scrim;
    BuildSettingsPanel(scene, hud, canvas);

    const UiModal note = CreateModal(scene, "Panel_Note", &canvas, {1000, 760});
    hud.Panel_Note = &note.scrim;
    hud.Panel_Note_Text = &CreateLabel(scene, "Panel_Note_Text", &note.dialog, UiPlace::Fill(40), "", theme::kFontBody,
                                       engine::TextAnchor::UpperLeft)
                               .gameObject();
    note.scrim.SetActive(false);

    // Room for a second button under the restart: the level screens' way home.
    const UiModal gameOver = CreateModal(scene, "Panel_GameOver", &canvas, {620, 230 + theme::kButtonHeight + theme::kGap},
                                         {0.1f, 0.02f, 0.02f, 0.85f});
    AddTitle(scene, "Text_GameOverTitle", gameOver.dialog, "Game over");
    CreateHudButton(scene, hud, "Button_GameOver_Restart", gameOver.dialog, StackedButton(0, 120), "Restart",
                    &GameCanvas::Click_Restart, theme::kButtonGood);
    gameOver.scrim.SetActive(false);
    hud.Panel_GameOver = &gameOver.scrim;
    hud.Panel_Loading = &CreateHiddenPanel(scene, "Panel_Loading", &canvas, UiPlace::Fill());
    // Centred below the top buttons, which stay in reach to close it again.
    hud.MapPanel = &CreateHiddenPanel(scene, "MapPanel", &canvas,
                                      UiPlace::At(engine::Anchor::Center, {880, 880}, {0, -(theme::kMargin + kTopButtonSize.y) / 2}));

    GameObject& mapCamera = scene.CreateObject("MapPanelCamera");
    mapCamera.transform().localPosition = {0, 120, 0};
    mapCamera.transform().SetLocalEulerAngles({90, 0, 0}); // looking straight down at the complex
    mapCamera.SetActive(false);
    hud.MapPanelCamera = &mapCamera;
}

// The arrow over the view rides on the main camera. It stays off until the
// task list has a marker for it.
void BuildTargetArrow(Scene& scene) {
    auto* camera = scene.FindObjectOfType<engine::Camera>(true);
    if (!camera || !camera->gameObject().CompareTag("MainCamera")) {
        engine::Log::Error("GamePlay: no main camera to carry the target arrow; it is left out");
        return;
    }
    auto& arrow = camera->gameObject().AddComponent<Corvane::TargetPointer>();
    arrow.arrow = engine::MakeTexture("TargetArrow");
    // A hand's breadth over the marker: 20 units up puts it off the top of the
    // view at any working distance, so it stood on the top edge over the HUD's
    // buttons instead of beside what it marks.
    arrow.distanceAbove = kArrowAboveMarker;
    arrow.SetEnabled(false);
}

} // namespace

engine::Animation& AddBlinkClips(GameObject& blinkImage) {
    // Opening the eyes clears the black; falling asleep, as long as the bed's, brings it back.
    engine::Animation& blink = AddClipAnimation(blinkImage, clips::Fade("Blink", 1, 0, 1.2f));
    blink.AddClip(clips::Fade("GotoSleep", 0, 1, 2));
    return blink;
}

Transform* HudTopRightColumn(GameCanvas& hud) {
    GameObject* gameUi = hud.Panel_GameUI.Get();
    return gameUi ? gameUi->transform().Find(kHudTopRightColumn) : nullptr;
}

void DockClockInHud(GameCanvas& hud, Scene& scene) {
    Transform* column = HudTopRightColumn(hud);
    Transform* status = column ? column->Find("Panel_Status") : nullptr;
    if (!status) {
        engine::Log::Error("GamePlay: the HUD has no status panel for the clock");
        return;
    }
    int row = 2;
    for (const char* name : {"Text_Time", "Text_Day"}) {
        GameObject* object = scene.FindActive(name);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (!text || !rect) {
            engine::Log::Error(std::string("GamePlay: no ") + name + " to put in the HUD's status panel");
            continue;
        }
        object->transform().SetParent(status, false);
        rect->AnchorAt(engine::Anchor::TopRight);
        rect->anchoredPosition = {-theme::kPadding, -theme::kGap * 0.5f - row * kStatusRow};
        rect->sizeDelta = {kStatusWidth - 2 * theme::kPadding, kStatusRow};
        text->alignment = engine::TextAnchor::MiddleRight;
        text->fontSize = theme::kFontBody;
        text->color = theme::kText;
        ++row;
    }
}

GameCanvas& BuildGameplayHud(Scene& scene) {
    // The whole screen, whatever its shape: what is anchored to an edge goes with it.
    GameObject& canvasObject = CreateUiObject(scene, "Canvas", nullptr, UiPlace::Fill());
    auto& hud = canvasObject.AddComponent<GameCanvas>();
    Transform& canvas = canvasObject.transform();

    GameObject& gameUi = CreateImage(scene, "Panel_GameUI", &canvas, UiPlace::Fill(), kClear).gameObject();
    hud.Panel_GameUI = &gameUi;
    BuildStatus(scene, hud, gameUi.transform());
    BuildControls(scene, hud, gameUi.transform());
    BuildFoodDrinkList(scene, hud, gameUi.transform());
    BuildTutorialPointers(scene, hud, gameUi.transform());

    BuildNotices(scene, hud);
    BuildOverlays(scene, hud, canvas);
    BuildPanels(scene, hud, canvas);
    BuildTargetArrow(scene);
    return hud;
}
