// The play chain: mode, weather, time, city, graphics and, while the remote
// switch is on, difficulty; then a loading panel and the next scene.

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene_manager.h"
#include "game/core/scene_names.h"
#include "game/frontend/main_menu_handler.h"
#include "game/frontend/percent_count.h"
#include "game/services/remote_configuration_setting.h"

namespace {

// Seconds the loading panel stays up before CutScene on the two timed paths; the path with the
// percent count takes its time from countDuration instead.
constexpr float kLoadingPanelDelay = 3;
constexpr const char* kLevelKey = "Level";
constexpr const char* kModesKey = "Modes";
constexpr const char* kFirstTimeKey = "firsttime";

// The remote switch; off until the remote configuration has started, as before its first fetch.
bool ShowOnlyTwoAdsPanal() {
    // Read afresh on each call. GraphicPanalSelect and DifficultPanalSelect each ask for
    // themselves, so a value that changes between the two presses can send them down different
    // branches.
    const RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.Get();
    return remote && remote->ShowOnlyTwoAdsPanal;
}

} // namespace

// From here to CityPanalSelect each step hides its own panel and shows the next. No step checks
// which panel was up, so the order rests on which button calls which method.
void MainMenuHandler::PlayBtnFun() {
    Show(MainMenuPanal, false, "MainMenuPanal");
    Show(ModeSelectionPanal, true, "ModeSelectionPanal");
    main_menu::PlayButtonSound();
    main_menu::LogMenuEvent("MainMenu_Play_");
}

void MainMenuHandler::LevelSelect(int levelNo) {
    // Stored before the chain walks on, so the level screens see the choice.
    engine::Prefs().SetInt(kLevelKey, levelNo);
    // Joins the chain at its first step, so a level choice also plays the button sound and logs
    // the MainMenu_Play_ event.
    PlayBtnFun();
}

// Only stores the mode. The panels move on in ModeSelect, so a mode button needs both calls.
void MainMenuHandler::ModeSelection(int mode) { engine::Prefs().SetInt(kModesKey, mode); }

void MainMenuHandler::ModeSelect() {
    Show(ModeSelectionPanal, false, "ModeSelectionPanal");
    Show(WeatherSelectionPanal, true, "WeatherSelectionPanal");
    main_menu::PlayButtonSound();
    main_menu::LogMenuEvent("MainMenu_ModeSelect_");
}

void MainMenuHandler::WeatherSelect() {
    Show(WeatherSelectionPanal, false, "WeatherSelectionPanal");
    Show(TimeSelectionPanal, true, "TimeSelectionPanal");
    main_menu::PlayButtonSound();
    main_menu::LogMenuEvent("MainMenu_WeatherSelect_");
}

void MainMenuHandler::timePanalSelect() {
    Show(TimeSelectionPanal, false, "TimeSelectionPanal");
    Show(CitySelectionPanal, true, "CitySelectionPanal");
    main_menu::PlayButtonSound();
    main_menu::LogMenuEvent("MainMenu_timePanalSelect_");
}

void MainMenuHandler::CityPanalSelect() {
    Show(CitySelectionPanal, false, "CitySelectionPanal");
    Show(GraphicSelectionPanal, true, "GraphicSelectionPanal");
    main_menu::PlayButtonSound();
    main_menu::LogMenuEvent("MainMenu_CityPanalSelect_");
}

// Decides whether the chain has a difficulty step. With the switch on, the difficulty panel comes
// next and DifficultPanalSelect does the loading; with it off, loading starts here.
void MainMenuHandler::GraphicPanalSelect() {
    if (ShowOnlyTwoAdsPanal()) {
        engine::Log::Info("GraphicPanalSelect If");
        Show(GraphicSelectionPanal, false, "GraphicSelectionPanal");
        Show(DifficultSelectionPanal, true, "DifficultSelectionPanal");
        Show(DifficultSelectionPanalAdText, false, "DifficultSelectionPanalAdText");
        main_menu::PlayButtonSound();
    } else {
        Show(GraphicSelectionPanal, false, "GraphicSelectionPanal");
        Show(LoadingPanal, true, "LoadingPanal");
        // The method is named by a string, here and in DifficultPanalSelect, so renaming CutScene
        // means changing both texts as well.
        Invoke("CutScene", kLoadingPanelDelay);
        engine::Log::Info("GraphicPanalSelect else");
    }
    main_menu::LogMenuEvent("MainMenu_GraphicPanalSelect_");
}

void MainMenuHandler::DifficultPanalSelect() {
    if (ShowOnlyTwoAdsPanal()) {
        engine::Log::Info("DifficultPanalSelect If");
        Show(DifficultSelectionPanal, false, "DifficultSelectionPanal");
        Show(LoadingPanalwithoutAd, true, "LoadingPanalwithoutAd");
        // The callbacks run frames later, when the handler may be gone, so they hold a reference
        // they can test and not a bare this.
        const engine::Ref<MainMenuHandler> self = this;
        // The count first sets countingDone at 100 %, then waits half a second and calls CutScene.
        // With a countDuration of 5 the scene change is asked for after about 5.5 seconds.
        StartRoutine(RunPercentCount({
            .label = loadingText,
            .bar = fillBar,
            .duration = countDuration,
            .completionText = "Done!",
            .onCounted = [self] { if (self) self->countingDone = true; },
            .endAction = [self] { if (self) self->CutScene(); },
        }));
        main_menu::PlayButtonSound();
    } else {
        Show(LoadingPanal, true, "LoadingPanal");
        Invoke("CutScene", kLoadingPanelDelay);
        engine::Log::Info("DifficultPanalSelect else");
    }
    main_menu::LogMenuEvent("MainMenu_DifficultPanalSelect_");
}

void MainMenuHandler::CutScene() {
    // A key that was never stored reads 0, so the first pass goes to the cut scene and stores 1;
    // later passes find the 1 and go straight to gameplay.
    if (engine::Prefs().GetInt(kFirstTimeKey, 0) != 0) {
        engine::SceneManager::LoadScene(kGamePlayScene);
    } else {
        engine::SceneManager::LoadScene(kCutSceneScene);
        engine::Prefs().SetInt(kFirstTimeKey, 1);
    }
    main_menu::LogMenuEvent("CutScene_");
}

// Only builds the routine; the caller has to start it. It uses the second label, bar, duration and
// flag, so it doesn't disturb the count in DifficultPanalSelect, and it loads gameplay without
// looking at the first-time key.
engine::Routine MainMenuHandler::SecondLoadingCount() {
    const engine::Ref<MainMenuHandler> self = this;
    return RunPercentCount({
        .label = loadingText1,
        .bar = fillBar1,
        .duration = countDuration1,
        .completionText = "Done!",
        .onCounted = [self] { if (self) self->countingDone1 = true; },
        .endAction = [] { engine::SceneManager::LoadScene(kGamePlayScene); },
    });
}
