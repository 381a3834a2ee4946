#pragma once
// The main menu: the chain of choice panels that ends in the first-run
// cut-scene or the gameplay scene, the exit dialog, the settings panel, the
// web pages, and the menu coin balance ("TotalCoins"), which other screens pay
// into. Each step plays the button sound and logs an analytics event.

#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/message_table.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class MainMenuHandler final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MainMenuPanal;
    engine::Ref<engine::GameObject> ExitPanal;
    engine::Ref<engine::GameObject> ModeSelectionPanal;
    engine::Ref<engine::GameObject> WeatherSelectionPanal;
    engine::Ref<engine::GameObject> TimeSelectionPanal;
    engine::Ref<engine::GameObject> CitySelectionPanal;
    engine::Ref<engine::GameObject> GraphicSelectionPanal;
    engine::Ref<engine::GameObject> DifficultSelectionPanal; // only while the remote switch is on
    engine::Ref<engine::GameObject> SettingPanal;
    engine::Ref<engine::GameObject> LoadingPanal;            // followed by a fixed 3 s
    engine::Ref<engine::GameObject> LoadingPanalwithoutAd;   // carries the percent count
    engine::Ref<engine::GameObject> DifficultSelectionPanalAdText;
    engine::Ref<engine::Text> _Coin;
    // The last created menu; empty once its scene is gone.
    static inline engine::Ref<MainMenuHandler> Instance;
    // The count of the difficulty path.
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::Text> loadingText;
    bool countingDone = false;
    float countDuration = 5;
    // The second loading count (SecondLoadingCount).
    engine::Ref<engine::Image> fillBar1;
    engine::Ref<engine::Text> loadingText1;
    bool countingDone1 = false;
    float countDuration1 = 5;

    void Awake() override;
    void Start() override;

    // --- menu coins (main_menu_handler_coins.cpp) ---
    void RefreshCoin();
    void UpdateCoin(int coins);
    void freecoinEvent();
    void rewadedad2XClaim();
    void ClaimButton();

    // --- the play chain (main_menu_handler_chain.cpp) ---
    void PlayBtnFun();
    void LevelSelect(int levelNo);
    void ModeSelection(int mode);
    void ModeSelect();
    void WeatherSelect();
    void timePanalSelect();
    void CityPanalSelect();
    void GraphicPanalSelect();
    void DifficultPanalSelect();
    // First run: "CutScene" (and "firsttime" = 1); later runs: "GamePlay".
    void CutScene();
    // A loading count straight into "GamePlay"; nothing in the menu starts it.
    engine::Routine SecondLoadingCount();

    // --- dialogs, settings and web pages (main_menu_handler_dialogs.cpp) ---
    void ExitState();
    void ExitStateNo();
    void ExitStateYes();
    void SettingBtn();
    void SettingCross();
    void RateUs();
    void MoreGames();
    void PrivacyPolicy();
    void BacktoMainMneu();
    void CrossInternetPanal();
    void ButtonSound();

    const engine::MessageTable& Messages() const override;

private:
    // Shows or hides a required panel; a missing one is logged and skipped.
    void Show(const engine::Ref<engine::GameObject>& panel, bool shown, std::string_view field) const;
};

// Shared by the menu's files.
namespace main_menu {
void PlayButtonSound();
void LogMenuEvent(std::string_view name);
} // namespace main_menu
