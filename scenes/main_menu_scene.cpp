#include "scenes/main_menu_scene.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "game/ads/rewarded_loading_ads.h"
#include "game/frontend/main_menu_handler.h"
#include "game/frontend/random_time_display.h"
#include "game/hud/look_sensitivity_slider.h"
#include "game/hud/settings_manager.h"
#include "game/services/internet_checker.h"
#include "scenes/ad_main_menu.h"
#include "scenes/frontend_ui.h"
#include "scenes/rewards_hub.h"
#include "scenes/sound_service.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using Menu = engine::Ref<MainMenuHandler>;

constexpr UiRect kCenterPanel = {{960, 540}, {900, 760}};
constexpr float kFirstRow = 780;
constexpr float kRowStep = 100;
constexpr glm::vec2 kButtonSize = {520, 80};

UiRect Row(int row) { return {{960, kFirstRow - kRowStep * static_cast<float>(row)}, kButtonSize}; }

struct Choice {
    const char* name;
    const char* label;
    std::function<void()> click;
};

// A panel of the menu with one button per choice.
GameObject& CreateChoicePanel(Scene& scene, Transform& canvas, const char* name, bool shown,
                              std::vector<Choice> choices) {
    GameObject& panel = CreateFrontendPanel(scene, name, &canvas, kCenterPanel, shown);
    int row = 0;
    for (Choice& choice : choices)
        CreateFrontendButton(scene, choice.name, panel.transform(), Row(row++), choice.label, std::move(choice.click));
    return panel;
}

// Back from any panel of the chain to the main panel; the handler's
// operation only sounds, the panel change is the scene's.
std::function<void()> BackToMain(Menu menu) {
    return [menu] {
        MainMenuHandler* handler = menu.Get();
        if (!handler) return;
        for (const engine::Ref<GameObject>& panel :
             {handler->ModeSelectionPanal, handler->WeatherSelectionPanal, handler->TimeSelectionPanal,
              handler->CitySelectionPanal, handler->GraphicSelectionPanal, handler->DifficultSelectionPanal})
            if (panel) panel->SetActive(false);
        if (handler->MainMenuPanal) handler->MainMenuPanal->SetActive(true);
        handler->BacktoMainMneu();
    };
}

// The mode choice is stored, then the chain walks on.
std::function<void()> ChooseMode(Menu menu, int mode) {
    return [menu, mode] {
        if (MainMenuHandler* handler = menu.Get()) {
            handler->ModeSelection(mode);
            handler->ModeSelect();
        }
    };
}

void BuildMainPanel(Scene& scene, Transform& canvas, MainMenuHandler& handler) {
    const Menu menu = &handler;
    handler.MainMenuPanal = &CreateChoicePanel(
        scene, canvas, "Panel_MainMenu", true,
        {{"Button_Play", "Play", CallWhileAlive(menu, &MainMenuHandler::PlayBtnFun)},
         {"Button_Settings", "Settings", CallWhileAlive(menu, &MainMenuHandler::SettingBtn)},
         {"Button_RateUs", "Rate us", CallWhileAlive(menu, &MainMenuHandler::RateUs)},
         {"Button_MoreGames", "More games", CallWhileAlive(menu, &MainMenuHandler::MoreGames)},
         {"Button_PrivacyPolicy", "Privacy policy", CallWhileAlive(menu, &MainMenuHandler::PrivacyPolicy)},
         {"Button_Exit", "Exit", CallWhileAlive(menu, &MainMenuHandler::ExitState)}});
    handler._Coin = &CreateText(scene, "Text_Coins", &canvas, {{1700, 1020}, {300, 60}}, "0");
    // Ad-backed coins: a rewarded ad first, then the grant.
    auto rewardedFor = [](int grant) {
        return [grant] {
            if (RewardedLoadingAds* rewarded = RewardedLoadingAds::ins.Get()) rewarded->setvalue(grant);
        };
    };
    CreateFrontendButton(scene, "Button_FreeCoins", canvas, {{1700, 950}, {300, 60}}, "Free coins", rewardedFor(3));
    CreateFrontendButton(scene, "Button_DoubleCoins", canvas, {{1700, 880}, {300, 60}}, "Double coins",
                         rewardedFor(2));
}

void BuildPlayChain(Scene& scene, Transform& canvas, MainMenuHandler& handler) {
    const Menu menu = &handler;
    handler.ModeSelectionPanal = &CreateChoicePanel(scene, canvas, "Panel_ModeSelection", false,
                                                    {{"Button_Mode_Career", "Career", ChooseMode(menu, 0)},
                                                     {"Button_Mode_Free", "Free play", ChooseMode(menu, 1)},
                                                     {"Button_Mode_Back", "Back", BackToMain(menu)}});
    const auto weather = CallWhileAlive(menu, &MainMenuHandler::WeatherSelect);
    handler.WeatherSelectionPanal = &CreateChoicePanel(
        scene, canvas, "Panel_WeatherSelection", false,
        {{"Button_Weather_Sunny", "Sunny", weather},
         {"Button_Weather_Rainy", "Rainy", weather},
         {"Button_Weather_Back", "Back", BackToMain(menu)}});
    const auto time = CallWhileAlive(menu, &MainMenuHandler::timePanalSelect);
    handler.TimeSelectionPanal = &CreateChoicePanel(scene, canvas, "Panel_TimeSelection", false,
                                                    {{"Button_Time_Day", "Day", time},
                                                     {"Button_Time_Night", "Night", time},
                                                     {"Button_Time_Back", "Back", BackToMain(menu)}});
    handler.CitySelectionPanal = &CreateChoicePanel(
        scene, canvas, "Panel_CitySelection", false,
        {{"Button_City", "Leisure complex", CallWhileAlive(menu, &MainMenuHandler::CityPanalSelect)},
         {"Button_City_Back", "Back", BackToMain(menu)}});
    const auto graphics = CallWhileAlive(menu, &MainMenuHandler::GraphicPanalSelect);
    handler.GraphicSelectionPanal = &CreateChoicePanel(
        scene, canvas, "Panel_GraphicSelection", false,
        {{"Button_Graphics_Low", "Low", graphics},
         {"Button_Graphics_High", "High", graphics},
         {"Button_Graphics_Back", "Back", BackToMain(menu)}});
    const auto difficulty = CallWhileAlive(menu, &MainMenuHandler::DifficultPanalSelect);
    GameObject& difficultyPanel = CreateChoicePanel(
        scene, canvas, "Panel_DifficultSelection", false,
        {{"Button_Difficulty_Easy", "Easy", difficulty},
         {"Button_Difficulty_Hard", "Hard", difficulty},
         {"Button_Difficulty_Back", "Back", BackToMain(menu)}});
    handler.DifficultSelectionPanal = &difficultyPanel;
    handler.DifficultSelectionPanalAdText =
        &CreateText(scene, "Text_DifficultyAd", &difficultyPanel.transform(), {{960, 220}, {600, 50}}, "Ad")
             .gameObject();
}

void BuildLoadingPanels(Scene& scene, Transform& canvas, MainMenuHandler& handler) {
    GameObject& loading = CreateFrontendPanel(scene, "Panel_Loading", &canvas, kFullScreen, false);
    CreateText(scene, "Panel_Loading_Text", &loading.transform(), {{960, 320}, {400, 60}}, "Loading...");
    handler.LoadingPanal = &loading;

    const LoadingScreen counted = CreateLoadingScreen(scene, "Panel_LoadingCount", &canvas, false, "Loading...");
    handler.LoadingPanalwithoutAd = &counted.panel;
    handler.loadingText = &counted.label;
    handler.fillBar = &counted.bar;
}

void BuildExitDialog(Scene& scene, Transform& canvas, MainMenuHandler& handler) {
    const Menu menu = &handler;
    GameObject& dialog = CreateChoicePanel(scene, canvas, "Panel_Exit", false,
                                           {{"Button_Exit_Yes", "Yes", CallWhileAlive(menu, &MainMenuHandler::ExitStateYes)},
                                            {"Button_Exit_No", "No", CallWhileAlive(menu, &MainMenuHandler::ExitStateNo)}});
    CreateText(scene, "Text_Exit", &dialog.transform(), {{960, 880}, {600, 60}}, "Leave the game?");
    handler.ExitPanal = &dialog;
}

struct SettingButton {
    const char* name;
    const char* label;
    const char* offBar;
    int row;
    void (SettingsManager::*press)();
    void (SettingsManager::*on)();
    void (SettingsManager::*off)();
};

// Each setting button flips its setting; the panel shows the off bar and
// mutes or unmutes the sound service through the on and off events.
void AddSettingButton(Scene& scene, Transform& panel, SettingsManager& settings, OnOffSystem& system,
                      const SettingButton& layout) {
    const engine::Ref<SettingsManager> target = &settings;
    GameObject& button = CreateFrontendButton(scene, layout.name, panel, Row(layout.row), layout.label,
                                              CallWhileAlive(target, layout.press));
    system.OnAndOffBar =
        &CreateImage(scene, layout.offBar, &button.transform(), Row(layout.row), {0.8f, 0.2f, 0.2f, 0.6f}).gameObject();
    system.OnSystemEvent.emplace().AddListener(CallWhileAlive(target, layout.on));
    system.OffSystemEvent.emplace().AddListener(CallWhileAlive(target, layout.off));
}

void BuildSettingsPanel(Scene& scene, Transform& canvas, MainMenuHandler& handler) {
    GameObject& panel = CreateFrontendPanel(scene, "Panel_Settings", &canvas, kCenterPanel, false);
    auto& settings = panel.AddComponent<SettingsManager>();
    AddSettingButton(scene, panel.transform(), settings, settings.sound,
                     {"Button_Sound", "Sound", "Image_SoundOff", 0, &SettingsManager::SoundBtn,
                      &SettingsManager::SoundOn, &SettingsManager::SoundOff});
    AddSettingButton(scene, panel.transform(), settings, settings.music,
                     {"Button_Music", "Music", "Image_MusicOff", 1, &SettingsManager::MusicBtn,
                      &SettingsManager::MusicOn, &SettingsManager::MusicOff});
    AddSettingButton(scene, panel.transform(), settings, settings.vibration,
                     {"Button_Vibration", "Vibration", "Image_VibrationOff", 2, &SettingsManager::VibrationBtn,
                      &SettingsManager::VibrationOn, &SettingsManager::VibrationOff});
    // In the free row above Back.
    const UiRect row = Row(3);
    CreateLabelledSlider(scene, "Slider_LookSensitivity", panel.transform(), {{row.center.x, row.center.y - 20}, {520, 30}},
                         {{row.center.x, row.center.y + 20}, {520, 34}}, "Look sensitivity")
        .gameObject()
        .AddComponent<Corvane::LookSensitivitySlider>();
    CreateFrontendButton(scene, "Button_Close_Settings", panel.transform(), Row(4), "Back",
                         CallWhileAlive(Menu(&handler), &MainMenuHandler::SettingCross));
    handler.SettingPanal = &panel;
}

// The menu probes the internet for real and shows a strip along its foot
// while the probe fails (the run's own watcher covers the screen when the
// device has no network at all); and the double-coins offer counts down to
// its end.
void BuildMenuWatcherAndOffer(Scene& scene, Transform& canvas) {
    constexpr UiRect strip = {{960, 50}, {1920, 100}};
    GameObject& cover = CreateFrontendPanel(scene, "Panel_InternetCheck", &canvas, strip, false);
    CreateText(scene, "Text_InternetCheck", &cover.transform(), strip,
               "The internet does not answer. Menu ads and rewards wait for it.");
    auto& checker = scene.CreateObject("InternetChecker").AddComponent<InternetChecker>();
    checker.noInternetPanel = &cover;

    engine::Text& offer = CreateText(scene, "Text_OfferEndsIn", &canvas, {{1700, 830}, {300, 40}});
    offer.gameObject().AddComponent<RandomTimeDisplay>().timeText = &offer;
}

} // namespace

void BuildMainMenuScene(Scene& scene) {
    // Started straight into the menu, the run still has its sound service.
    BuildSoundService(scene);
    GameObject& canvas = scene.CreateObject("Canvas");
    auto& handler = scene.CreateObject("MainMenuHandler").AddComponent<MainMenuHandler>();
    BuildMainPanel(scene, canvas.transform(), handler);
    BuildPlayChain(scene, canvas.transform(), handler);
    BuildLoadingPanels(scene, canvas.transform(), handler);
    BuildExitDialog(scene, canvas.transform(), handler);
    BuildSettingsPanel(scene, canvas.transform(), handler);
    BuildRewardsHub(scene, canvas.transform(), handler);
    BuildMainMenuAds(scene, handler);
    BuildMenuWatcherAndOffer(scene, canvas.transform());
}
