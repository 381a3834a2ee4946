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
#include "game/services/internet_probe.h"
#include "scenes/ad_main_menu.h"
#include "scenes/frontend_ui.h"
#include "scenes/rewards_hub.h"
#include "scenes/sound_service.h"
#include "scenes/ui_theme.h"

namespace {

namespace Anchor = engine::Anchor;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using Menu = engine::Ref<MainMenuHandler>;

constexpr glm::vec2 kButtonSize = {520, theme::kButtonHeight};
constexpr float kRowStep = theme::kButtonHeight + 16;
// Below the title and its padding.
constexpr float kFirstRowTop = frontend::kTitleHeight + 2 * theme::kPadding + 8;

// Row `row` of a dialog's column of buttons, from its top.
UiPlace Row(int row) {
    return UiPlace::At(Anchor::Top, kButtonSize, {0, -kFirstRowTop - kRowStep * static_cast<float>(row)});
}
// Tall enough for `rows` rows under the title.
glm::vec2 DialogFor(int rows) {
    return {frontend::kDialogWidth, kFirstRowTop + kRowStep * static_cast<float>(rows) + 2 * theme::kPadding};
}

struct Choice {
    const char* name;
    const char* label;
    std::function<void()> click;
};

// The main panel's six rows; every panel of the chain is as big, so a
// choice stands where the one before it was.
constexpr int kChainRows = 6;

// A centred panel of the menu: its title (the game's title picture for none)
// and one button per choice, from the top.
GameObject& CreateChoicePanel(Scene& scene, Transform& parent, const char* name, const char* title, bool shown,
                              std::vector<Choice> choices) {
    GameObject& panel =
        CreateFrontendPanel(scene, name, &parent, UiPlace::At(Anchor::Center, DialogFor(kChainRows)), shown);
    if (title) {
        CreateTitle(scene, std::string(name) + "_Title", panel.transform(), title);
    } else {
        // The game's own title picture, as wide as its lettering asks.
        constexpr glm::vec2 kTitle = {frontend::kTitleHeight * 4, frontend::kTitleHeight};
        CreateIcon(scene, "Image_Title", &panel.transform(), UiPlace::At(Anchor::Top, kTitle, {0, -theme::kPadding}),
                   "Title");
    }
    int row = 0;
    for (Choice& choice : choices)
        CreateButton(scene, choice.name, &panel.transform(), Row(row++), choice.label, std::move(choice.click));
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

// The coins and their ad-backed offers along the top-right corner, right to
// left, clear of the centred windows: the balance, free coins, double coins
// and the double offer's countdown.
constexpr float kTopBarHeight = 64;
constexpr glm::vec2 kCoinsSize = {240, kTopBarHeight};
constexpr glm::vec2 kFreeCoinsSize = {280, kTopBarHeight};
constexpr glm::vec2 kDoubleCoinsSize = {300, kTopBarHeight};
constexpr glm::vec2 kOfferSize = {130, kTopBarHeight};

UiPlace TopRight(glm::vec2 size, float fromRight) {
    return UiPlace::At(Anchor::TopRight, size, {-theme::kMargin - fromRight, -theme::kMargin});
}
constexpr float kFreeCoinsFromRight = kCoinsSize.x + theme::kGap;
constexpr float kDoubleCoinsFromRight = kFreeCoinsFromRight + kFreeCoinsSize.x + theme::kGap;
constexpr float kOfferFromRight = kDoubleCoinsFromRight + kDoubleCoinsSize.x + theme::kGap;
constexpr glm::vec2 kOfferCaptionSize = {220, kTopBarHeight};
constexpr float kOfferCaptionFromRight = kOfferFromRight + kOfferSize.x + theme::kGap;

void BuildMainPanel(Scene& scene, Transform& canvas, MainMenuHandler& handler) {
    const Menu menu = &handler;
    // The whole screen, so the rewards' column at its right edge hides with it.
    GameObject& main = CreateUiObject(scene, "Panel_MainMenu", &canvas, UiPlace::Fill());
    CreateChoicePanel(
        scene, main.transform(), "Panel_MainMenu_Buttons", nullptr, true,
        {{"Button_Play", "Play", CallWhileAlive(menu, &MainMenuHandler::PlayBtnFun)},
         {"Button_Settings", "Settings", CallWhileAlive(menu, &MainMenuHandler::SettingBtn)},
         {"Button_RateUs", "Rate us", CallWhileAlive(menu, &MainMenuHandler::RateUs)},
         {"Button_MoreGames", "More games", CallWhileAlive(menu, &MainMenuHandler::MoreGames)},
         {"Button_PrivacyPolicy", "Privacy policy", CallWhileAlive(menu, &MainMenuHandler::PrivacyPolicy)},
         {"Button_Exit", "Exit", CallWhileAlive(menu, &MainMenuHandler::ExitState)}});
    handler.MainMenuPanal = &main;

    GameObject& coins = CreatePanel(scene, "Panel_Coins", &canvas, TopRight(kCoinsSize, 0)).gameObject();
    handler._Coin = &CreateLabel(scene, "Text_Coins", &coins.transform(), UiPlace::Fill(theme::kPadding * 0.5f), "0",
                                 theme::kFontBody, engine::TextAnchor::MiddleRight, theme::kTextGold);
    // Ad-backed coins: a rewarded ad first, then the grant.
    auto rewardedFor = [](int grant) {
        return [grant] {
            if (RewardedLoadingAds* rewarded = RewardedLoadingAds::ins.Get()) rewarded->setvalue(grant);
        };
    };
    CreateButton(scene, "Button_FreeCoins", &canvas, TopRight(kFreeCoinsSize, kFreeCoinsFromRight), "Free coins",
                 rewardedFor(3), theme::kButtonGood);
    CreateButton(scene, "Button_DoubleCoins", &canvas, TopRight(kDoubleCoinsSize, kDoubleCoinsFromRight),
                 "Double coins", rewardedFor(2), theme::kButtonGood);
}

void BuildPlayChain(Scene& scene, Transform& canvas, MainMenuHandler& handler) {
    const Menu menu = &handler;
    handler.ModeSelectionPanal = &CreateChoicePanel(scene, canvas, "Panel_ModeSelection", "Choose a mode", false,
                                                    {{"Button_Mode_Career", "Career", ChooseMode(menu, 0)},
                                                     {"Button_Mode_Free", "Free play", ChooseMode(menu, 1)},
                                                     {"Button_Mode_Back", "Back", BackToMain(menu)}});
    const auto weather = CallWhileAlive(menu, &MainMenuHandler::WeatherSelect);
    handler.WeatherSelectionPanal =
        &CreateChoicePanel(scene, canvas, "Panel_WeatherSelection", "Choose the weather", false,
                           {{"Button_Weather_Sunny", "Sunny", weather},
                            {"Button_Weather_Rainy", "Rainy", weather},
                            {"Button_Weather_Back", "Back", BackToMain(menu)}});
    const auto time = CallWhileAlive(menu, &MainMenuHandler::timePanalSelect);
    handler.TimeSelectionPanal =
        &CreateChoicePanel(scene, canvas, "Panel_TimeSelection", "Choose the time of day", false,
                           {{"Button_Time_Day", "Day", time},
                            {"Button_Time_Night", "Night", time},
                            {"Button_Time_Back", "Back", BackToMain(menu)}});
    handler.CitySelectionPanal =
        &CreateChoicePanel(scene, canvas, "Panel_CitySelection", "Choose a place", false,
                           {{"Button_City", "Leisure complex", CallWhileAlive(menu, &MainMenuHandler::CityPanalSelect)},
                            {"Button_City_Back", "Back", BackToMain(menu)}});
    const auto graphics = CallWhileAlive(menu, &MainMenuHandler::GraphicPanalSelect);
    handler.GraphicSelectionPanal =
        &CreateChoicePanel(scene, canvas, "Panel_GraphicSelection", "Choose the graphics", false,
                           {{"Button_Graphics_Low", "Low", graphics},
                            {"Button_Graphics_High", "High", graphics},
                            {"Button_Graphics_Back", "Back", BackToMain(menu)}});
    const auto difficulty = CallWhileAlive(menu, &MainMenuHandler::DifficultPanalSelect);
    GameObject& difficultyPanel =
        CreateChoicePanel(scene, canvas, "Panel_DifficultSelection", "Choose the difficulty", false,
                          {{"Button_Difficulty_Easy", "Easy", difficulty},
                           {"Button_Difficulty_Hard", "Hard", difficulty},
                           {"Button_Difficulty_Back", "Back", BackToMain(menu)}});
    handler.DifficultSelectionPanal = &difficultyPanel;
    // Under the last button, inside the panel's foot.
    UiPlace foot = UiPlace::Span(Anchor::BottomLeft, Anchor::BottomRight, {theme::kPadding, 0});
    foot.pivot = Anchor::Bottom;
    foot.offset = {0, 4};
    foot.size.y = 28;
    handler.DifficultSelectionPanalAdText =
        &CreateLabel(scene, "Text_DifficultyAd", &difficultyPanel.transform(), foot, "Ad", theme::kFontSmall,
                     engine::TextAnchor::MiddleCenter, theme::kTextMuted)
             .gameObject();
}

void BuildLoadingPanels(Scene& scene, Transform& canvas, MainMenuHandler& handler) {
    GameObject& loading = CreateFrontendPanel(scene, "Panel_Loading", &canvas, UiPlace::Fill(), false);
    CreateLabel(scene, "Panel_Loading_Text", &loading.transform(), UiPlace::At(Anchor::Center, {600, 64}), "Loading...",
                theme::kFontBody, engine::TextAnchor::MiddleCenter);
    handler.LoadingPanal = &loading;

    const LoadingScreen counted = CreateLoadingScreen(scene, "Panel_LoadingCount", &canvas, false, "Loading...");
    handler.LoadingPanalwithoutAd = &counted.panel;
    handler.loadingText = &counted.label;
    handler.fillBar = &counted.bar;
}

void BuildExitDialog(Scene& scene, Transform& canvas, MainMenuHandler& handler) {
    const Menu menu = &handler;
    GameObject& dialog =
        CreateFrontendPanel(scene, "Panel_Exit", &canvas, UiPlace::At(Anchor::Center, {800, 320}), false);
    CreateTitle(scene, "Text_Exit", dialog.transform(), "Leave the game?");
    const glm::vec2 size = {300, theme::kButtonHeight};
    const float up = theme::kPadding * 2;
    CreateButton(scene, "Button_Exit_Yes", &dialog.transform(), UiPlace::At(Anchor::Bottom, size, {-170, up}), "Yes",
                 CallWhileAlive(menu, &MainMenuHandler::ExitStateYes), theme::kButtonBad);
    CreateButton(scene, "Button_Exit_No", &dialog.transform(), UiPlace::At(Anchor::Bottom, size, {170, up}), "No",
                 CallWhileAlive(menu, &MainMenuHandler::ExitStateNo));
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

constexpr float kSettingIcon = 44;

// Each setting button flips its setting; while it is off, a badge at the
// button's right end says so. The on and off events mute or unmute the sound
// service.
void AddSettingButton(Scene& scene, Transform& panel, SettingsManager& settings, OnOffSystem& system,
                      const SettingButton& layout) {
    const engine::Ref<SettingsManager> target = &settings;
    engine::Button& button =
        CreateButton(scene, layout.name, &panel, Row(layout.row), layout.label, CallWhileAlive(target, layout.press));
    Transform& face = button.gameObject().transform();
    // The setting's picture at the face's left: "SoundOn", and "SoundOff" over it while off.
    const UiPlace iconPlace = UiPlace::At(Anchor::Left, {kSettingIcon, kSettingIcon}, {theme::kPadding, 0});
    CreateIcon(scene, std::string(layout.name) + "_Icon", &face, iconPlace, std::string(layout.label) + "On");
    GameObject& whileOff = CreateUiObject(scene, std::string(layout.offBar) + "_Group", &face, UiPlace::Fill());
    engine::Image& offBacking =
        CreateImage(scene, std::string(layout.offBar) + "_Backing", &whileOff.transform(), iconPlace, theme::kButton);
    offBacking.raycastTarget = false;
    CreateIcon(scene, std::string(layout.offBar) + "_Icon", &offBacking.transform(), UiPlace::Fill(),
               std::string(layout.label) + "Off");
    engine::GameObject& badge =
        CreatePanel(scene, layout.offBar, &whileOff.transform(),
                    UiPlace::At(Anchor::Right, {96, theme::kButtonHeight - 20}, {-10, 0}), theme::kButtonBad)
            .gameObject();
    CreateLabel(scene, std::string(layout.offBar) + "_Label", &badge.transform(), UiPlace::Fill(4), "Off",
                theme::kFontSmall, engine::TextAnchor::MiddleCenter);
    system.OnAndOffBar = &whileOff;
    system.OnSystemEvent.emplace().AddListener(CallWhileAlive(target, layout.on));
    system.OffSystemEvent.emplace().AddListener(CallWhileAlive(target, layout.off));
}

void BuildSettingsPanel(Scene& scene, Transform& canvas, MainMenuHandler& handler) {
    GameObject& panel =
        CreateFrontendPanel(scene, "Panel_Settings", &canvas, UiPlace::At(Anchor::Center, DialogFor(5)), false);
    CreateTitle(scene, "Panel_Settings_Title", panel.transform(), "Settings");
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
    // In the row above Back: the label over the track.
    UiPlace track = Row(3);
    track.offset.y -= 50;
    track.size.y = 30;
    UiPlace label = Row(3);
    label.size.y = 44;
    CreateLabelledSlider(scene, "Slider_LookSensitivity", panel.transform(), track, label, "Look sensitivity")
        .gameObject()
        .AddComponent<Corvane::LookSensitivitySlider>();
    CreateButton(scene, "Button_Close_Settings", &panel.transform(), Row(4), "Back",
                 CallWhileAlive(Menu(&handler), &MainMenuHandler::SettingCross));
    handler.SettingPanal = &panel;
}

// The double-coins offer counts down beside its button.
void BuildOfferCountdown(Scene& scene, Transform& canvas) {
    CreateLabel(scene, "Text_OfferEndsIn_Caption", &canvas, TopRight(kOfferCaptionSize, kOfferCaptionFromRight),
                "Offer ends in", theme::kFontSmall, engine::TextAnchor::MiddleRight, theme::kTextMuted);
    engine::Text& offer = CreateLabel(scene, "Text_OfferEndsIn", &canvas, TopRight(kOfferSize, kOfferFromRight), "",
                                      theme::kFontSmall, engine::TextAnchor::MiddleRight, theme::kTextGold);
    offer.gameObject().AddComponent<RandomTimeDisplay>().timeText = &offer;
}

// The menu probes the internet at the deployment's address and shows a strip
// along its foot while the probe fails (without an address, while the device
// reports no network; the run's own watcher then covers the screen too).
// Made last, it lies over every panel; the centred windows keep clear of it.
void BuildMenuWatcher(Scene& scene, Transform& canvas) {
    UiPlace strip = UiPlace::Span(Anchor::BottomLeft, Anchor::BottomRight);
    strip.pivot = Anchor::Bottom;
    strip.size.y = 72;
    GameObject& cover = CreateFrontendPanel(scene, "Panel_InternetCheck", &canvas, strip, false, theme::kButtonBad);
    CreateLabel(scene, "Text_InternetCheck", &cover.transform(), UiPlace::Fill(8),
                "The internet does not answer, so ads may not show. Rewards and coins are still paid.", theme::kFontBody,
                engine::TextAnchor::MiddleCenter);
    auto& checker = scene.CreateObject("InternetChecker").AddComponent<InternetChecker>();
    checker.noInternetPanel = &cover;
    checker.probeUrl = InternetProbeAddress();
}

} // namespace

void BuildMainMenuScene(Scene& scene) {
    // Started straight into the menu, the run still has its sound service.
    BuildSoundService(scene);
    GameObject& canvas = scene.CreateObject("Canvas");
    auto& handler = scene.CreateObject("MainMenuHandler").AddComponent<MainMenuHandler>();
    // Drawn in this order: the menu, its dialogs and windows, then the
    // loading screens over them all and the internet strip on top.
    BuildMainPanel(scene, canvas.transform(), handler);
    BuildOfferCountdown(scene, canvas.transform());
    BuildPlayChain(scene, canvas.transform(), handler);
    BuildExitDialog(scene, canvas.transform(), handler);
    BuildSettingsPanel(scene, canvas.transform(), handler);
    BuildRewardsHub(scene, canvas.transform(), handler);
    BuildLoadingPanels(scene, canvas.transform(), handler);
    BuildMainMenuAds(scene, handler);
    BuildMenuWatcher(scene, canvas.transform());
}
