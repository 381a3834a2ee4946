#include "scenes/gameplay_hud.h"

#include <memory>
#include <string>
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
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "game/hud/clip_fade.h"
#include "game/hud/clip_hide.h"
#include "game/hud/look_sensitivity_slider.h"
#include "game/hud/settings_manager.h"
#include "game/inventory/food_drink_consume.h"
#include "game/player/hero_player_script.h"
#include "game/tasks/target_pointer.h"
#include "scenes/ui_builder.h"

namespace {

using Corvane::GameCanvas;
using Corvane::HeroPlayerScript;
using engine::GameObject;
using engine::Scene;
using engine::Transform;

constexpr glm::vec4 kPanelColor = {0.08f, 0.1f, 0.12f, 0.85f};
constexpr glm::vec4 kHealthColor = {0.85f, 0.2f, 0.2f, 1};
constexpr glm::vec4 kStaminaColor = {0.95f, 0.75f, 0.15f, 1};
constexpr glm::vec4 kFullnessColor = {0.9f, 0.5f, 0.15f, 1};
constexpr glm::vec4 kHydrationColor = {0.2f, 0.55f, 0.95f, 1};
constexpr glm::vec4 kNoticeGreen = {0.18f, 0.75f, 0.3f, 0.9f};
constexpr glm::vec4 kNoticeRed = {0.85f, 0.22f, 0.2f, 0.9f};
constexpr glm::vec4 kClear = {1, 1, 1, 0};

GameObject& CreatePanel(Scene& scene, std::string name, Transform* parent, UiRect rect, bool shown) {
    GameObject& panel = CreateImage(scene, std::move(name), parent, rect, kPanelColor).gameObject();
    panel.SetActive(shown);
    return panel;
}

engine::Animation& AddClipAnimation(GameObject& object, std::string clipName, float length) {
    auto& animation = object.AddComponent<engine::Animation>();
    animation.clip = engine::MakeAnimationClip(std::move(clipName), length);
    return animation;
}

// A labelled button that calls the HUD.
GameObject& CreateHudButton(Scene& scene, GameCanvas& hud, const std::string& name, Transform& parent, UiRect rect,
                            std::string label, void (GameCanvas::*click)()) {
    GameObject& object = CreateImage(scene, name, &parent, rect, kButtonColor).gameObject();
    object.AddComponent<engine::Button>().onClick = CallOn(engine::Ref<GameCanvas>(&hud), click);
    CreateText(scene, name + "_Label", &object.transform(), rect, std::move(label));
    return object;
}

// A vital bar: the group panel the HUD may hide, holding the filled image.
struct Bar {
    GameObject& group;
    engine::Image& fill;
};

Bar CreateBar(Scene& scene, const std::string& name, Transform& parent, float y, glm::vec4 color) {
    const UiRect rect = {{200, y}, {320, 24}};
    GameObject& group = CreatePanel(scene, "Panel_" + name, &parent, rect, true);
    return {group, CreateImage(scene, "Image_" + name, &group.transform(), rect, color)};
}

void BuildStatus(Scene& scene, GameCanvas& hud, Transform& gameUi) {
    hud.Crosshair = &CreateImage(scene, "Crosshair", &gameUi, {{960, 540}, {24, 24}}).gameObject();
    // The economy manager shows it when the scene starts.
    hud.Crosshair->SetActive(false);

    hud.Image_Health = &CreateBar(scene, "Health", gameUi, 1040, kHealthColor).fill;
    hud.Image_Stamina = &CreateBar(scene, "Stamina", gameUi, 1005, kStaminaColor).fill;
    const Bar fullness = CreateBar(scene, "Hungriness", gameUi, 970, kFullnessColor);
    hud.Image_Hungriness = &fullness.fill;
    hud.Panel_Hungriness = &fullness.group;
    const Bar hydration = CreateBar(scene, "Thirst", gameUi, 935, kHydrationColor);
    hud.Image_Thirst = &hydration.fill;
    hud.Panel_Thirst = &hydration.group;

    hud.Text_Money = &CreateText(scene, "Text_Money", &gameUi, {{1760, 1040}, {260, 40}});
    hud.Text_Experience = &CreateText(scene, "Text_Experience", &gameUi, {{1760, 1000}, {260, 40}});
    hud.Text_Info = &CreateText(scene, "Text_Info", &gameUi, {{960, 400}, {800, 80}});
    hud.Text_RepairHint = &CreateText(scene, "Text_RepairHint", &gameUi, {{960, 330}, {400, 40}});
    hud.Text_GrabHint = &CreateText(scene, "Text_GrabHint", &gameUi, {{960, 290}, {400, 40}});

    // Along the top, left of the look pad.
    const UiRect mapRect = {{640, 1040}, {100, 50}};
    GameObject& mapButton = CreateImage(scene, "Button_Map", &gameUi, mapRect, kButtonColor).gameObject();
    mapButton.AddComponent<engine::Button>().onClick = CallOn(engine::Ref<GameCanvas>(&hud), &GameCanvas::ToogleMap);
    hud.Text_Map = &CreateText(scene, "Text_Map", &mapButton.transform(), mapRect);
    CreateHudButton(scene, hud, "Button_Tab", gameUi, {{760, 1040}, {100, 50}}, "Tools", &GameCanvas::Click_Tab);
    CreateHudButton(scene, hud, "Button_Pause", gameUi, {{880, 1040}, {100, 50}}, "Pause", &GameCanvas::Click_ButtonPause);
}

void BuildControls(Scene& scene, GameCanvas& hud, Transform& gameUi) {
    for (auto [name, rect] : {std::pair{"Panel_Joystick", UiRect{{250, 250}, {400, 400}}},
                              std::pair{"Panel_LookPad", UiRect{{1440, 540}, {960, 1080}}},
                              std::pair{"Panel_ActionButtons", UiRect{{1700, 520}, {300, 420}}}})
        hud.Panels_Mobile.emplace_back(&CreateUiObject(scene, name, &gameUi, rect));

    // Shown under PC with each interaction prompt.
    // Beside the jump button, below the look pad's area, so a press reaches it.
    GameObject& interact = CreateImage(scene, "Button_Interact", &gameUi, {{1580, 110}, {150, 150}}, kButtonColor).gameObject();
    interact.AddComponent<engine::Button>();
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

void BuildTutorialPointers(Scene& scene, GameCanvas& hud, Transform& gameUi) {
    const std::pair<const char*, engine::Ref<GameObject>*> pointers[] = {
        {"HandposterImageForInverntory", &hud.HandposterImageForInverntory},
        {"handPosterImageForDispatch", &hud.handPosterImageForDispatch},
        {"handPosterImageForBuild", &hud.handPosterImageForBuild},
        {"handPosterImageForBuild2", &hud.handPosterImageForBuild2},
        {"handPosterImageForCleanMachine", &hud.handPosterImageForCleanMachine},
        {"handPosterImageForCleanMachinetol", &hud.handPosterImageForCleanMachinetol},
        {"HandTutorialPoolMachine1", &hud.HandTutorialPoolMachine1},
        {"CleanMachineHand", &hud.CleanMachineHand},
    };
    float x = 560;
    for (const auto& [name, field] : pointers) {
        GameObject& pointer = CreateImage(scene, name, &gameUi, {{x, 160}, {96, 96}}).gameObject();
        pointer.SetActive(false);
        *field = &pointer;
        x += 110;
    }
}

void BuildNotices(Scene& scene, GameCanvas& hud, Transform& canvas) {
    const UiRect warningRect = {{960, 800}, {700, 90}};
    GameObject& warning = CreatePanel(scene, "Panel_WarningPanel", &canvas, warningRect, false);
    CreateText(scene, "Text_Warning", &warning.transform(), warningRect);
    hud.Panel_WarningPanel = &warning;

    const UiRect noticeRect = {{1760, 960}, {200, 40}};
    GameObject& notice = CreateUiObject(scene, "Panel_SpendGetNotification", &canvas, noticeRect);
    AddClipAnimation(notice, "SpendGetNotification", 1.5f);
    notice.AddComponent<Corvane::ClipHide>(); // off the screen when the clip ends
    hud.Text_SpendGetNotification = &CreateText(scene, "Text_SpendGetNotification", &notice.transform(), noticeRect);
    notice.SetActive(false);
    hud.Panel_SpendGetNotification = &notice;

    hud.color_positive = kNoticeGreen;
    hud.color_negative = kNoticeRed;
}

void BuildOverlays(Scene& scene, GameCanvas& hud, Transform& canvas) {
    engine::Image& blink = CreateImage(scene, "Image_Blinking", &canvas, kFullScreen, {0, 0, 0, 1});
    AddBlinkClips(blink.gameObject());
    // Opening the eyes clears the black; falling asleep brings it back.
    blink.gameObject().AddComponent<Corvane::ClipFade>().fades = {{"GotoSleep", 0, 1}};
    blink.gameObject().SetActive(false);
    hud.image_Blinking = &blink;

    engine::Image& blood = CreateImage(scene, "Image_Sprite_Blood", &canvas, kFullScreen, {0.6f, 0, 0, 0.7f});
    AddClipAnimation(blood.gameObject(), "BloodEffect", 1.0f);
    blood.gameObject().AddComponent<Corvane::ClipFade>().fromAlpha = 0.7f;
    blood.gameObject().SetActive(false);
    hud.Image_Sprite_Blood = &blood;
}

// One setting's button with the bar shown while the setting is off, and the
// events that the panel fires for the setting's state.
struct SettingButton {
    const char* buttonName;
    const char* offBarName;
    float y;
    void (SettingsManager::*press)();
    void (SettingsManager::*on)();
    void (SettingsManager::*off)();
};


void AddSettingButton(Scene& scene, Transform& panel, SettingsManager& settings, OnOffSystem& system,
                      const SettingButton& layout) {
    const UiRect rect = {{960, layout.y}, {320, 80}};
    GameObject& buttonObject = CreateImage(scene, layout.buttonName, &panel, rect, kButtonColor).gameObject();
    auto& button = buttonObject.AddComponent<engine::Button>();
    CreateText(scene, std::string(layout.buttonName) + "_Label", &buttonObject.transform(), rect);
    GameObject& offBar = CreateImage(scene, layout.offBarName, &buttonObject.transform(), rect, {0, 0, 0, 0.6f}).gameObject();
    offBar.SetActive(false);

    const engine::Ref<SettingsManager> target = &settings;
    button.onClick = CallOn(target, layout.press);
    system.OnAndOffBar = &offBar;
    system.OnSystemEvent = CallOn(target, layout.on);
    system.OffSystemEvent = CallOn(target, layout.off);
}

void BuildSettingsPanel(Scene& scene, GameCanvas& hud, Transform& canvas) {
    // Opened from the pause menu, so hidden at start.
    GameObject& panel = CreatePanel(scene, "Panel_Settings", &canvas, {{960, 540}, {640, 480}}, false);
    auto& settings = panel.AddComponent<SettingsManager>();
    AddSettingButton(scene, panel.transform(), settings, settings.sound,
                     {"Button_Sound", "Image_SoundOff", 640, &SettingsManager::SoundBtn, &SettingsManager::SoundOn,
                      &SettingsManager::SoundOff});
    AddSettingButton(scene, panel.transform(), settings, settings.music,
                     {"Button_Music", "Image_MusicOff", 540, &SettingsManager::MusicBtn, &SettingsManager::MusicOn,
                      &SettingsManager::MusicOff});
    AddSettingButton(scene, panel.transform(), settings, settings.vibration,
                     {"Button_Vibration", "Image_VibrationOff", 440, &SettingsManager::VibrationBtn,
                      &SettingsManager::VibrationOn, &SettingsManager::VibrationOff});
    // Above the sound button, along the panel's top.
    CreateLabelledSlider(scene, "Slider_LookSensitivity", panel.transform(), {{960, 712}, {480, 28}},
                         {{960, 750}, {480, 34}}, "Look sensitivity")
        .gameObject()
        .AddComponent<Corvane::LookSensitivitySlider>();
    CreateHudButton(scene, hud, "Button_Close_Settings", panel.transform(), {{960, 360}, {320, 60}}, "Back",
                    &GameCanvas::Click_Close_Settings);
    hud.Panel_Settings = &panel;
}

void BuildPanels(Scene& scene, GameCanvas& hud, Transform& canvas) {
    const UiRect centre = {{960, 540}, {640, 480}};
    GameObject& pause = CreatePanel(scene, "Panel_Pause", &canvas, centre, false);
    const std::pair<const char*, void (GameCanvas::*)()> pauseButtons[] = {
        {"Continue", &GameCanvas::Click_Continue},
        {"Settings", &GameCanvas::Click_Settings},
        {"Restart", &GameCanvas::Click_Restart},
        {"MainMenu", &GameCanvas::BacktoMainMenu},
        {"Quit", &GameCanvas::Click_BacktoMenu},
    };
    float y = 680;
    for (const auto& [label, click] : pauseButtons) {
        CreateHudButton(scene, hud, std::string("Button_") + label, pause.transform(), {{960, y}, {320, 60}}, label,
                        click);
        y -= 80;
    }
    hud.Panel_Pause = &pause;
    BuildSettingsPanel(scene, hud, canvas);
    // The shop and the inventory: a centred dialog, below the task card and
    // above the seller's words at the bottom.
    GameObject& inventory =
        ::CreatePanel(scene, "Panel_Inventory", &canvas, UiPlace::At(engine::Anchor::Center, {1360, 600}, {0, -40})).gameObject();
    inventory.SetActive(false);
    hud.Panel_Inventory = &inventory;

    GameObject& note = CreatePanel(scene, "Panel_Note", &canvas, {{960, 540}, {900, 700}}, false);
    hud.Panel_Note = &note;
    hud.Panel_Note_Text = &CreateText(scene, "Panel_Note_Text", &note.transform(), {{960, 540}, {820, 620}}).gameObject();

    GameObject& gameOver = CreatePanel(scene, "Panel_GameOver", &canvas, kFullScreen, false);
    CreateHudButton(scene, hud, "Button_GameOver_Restart", gameOver.transform(), {{960, 440}, {320, 60}}, "Restart",
                    &GameCanvas::Click_Restart);
    hud.Panel_GameOver = &gameOver;
    hud.Panel_Loading = &CreatePanel(scene, "Panel_Loading", &canvas, kFullScreen, false);
    hud.MapPanel = &CreatePanel(scene, "MapPanel", &canvas, {{960, 540}, {1000, 1000}}, false);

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
    arrow.SetEnabled(false);
}

} // namespace

engine::Animation& AddBlinkClips(GameObject& blinkImage) {
    engine::Animation& blink = AddClipAnimation(blinkImage, "Blink", 1.2f);
    // As long as the bed's fall into sleep.
    blink.AddClip(engine::MakeAnimationClip("GotoSleep", 2));
    return blink;
}

GameCanvas& BuildGameplayHud(Scene& scene) {
    GameObject& canvasObject = CreateUiObject(scene, "Canvas", nullptr, kFullScreen);
    auto& hud = canvasObject.AddComponent<GameCanvas>();
    Transform& canvas = canvasObject.transform();

    GameObject& gameUi = CreateImage(scene, "Panel_GameUI", &canvas, kFullScreen, kClear).gameObject();
    hud.Panel_GameUI = &gameUi;
    BuildStatus(scene, hud, gameUi.transform());
    BuildControls(scene, hud, gameUi.transform());
    BuildFoodDrinkList(scene, hud, gameUi.transform());
    BuildTutorialPointers(scene, hud, gameUi.transform());

    BuildNotices(scene, hud, canvas);
    BuildOverlays(scene, hud, canvas);
    BuildPanels(scene, hud, canvas);
    BuildTargetArrow(scene);
    return hud;
}
