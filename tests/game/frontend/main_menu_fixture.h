/*
 * Builds a complete main menu scene for the menu tests and gives them short ways to read its
 * state. LoadMenu registers and loads the scene, wires the handler's fields and steps one frame;
 * the other helpers go through the Ref it sets, so it must run before them. Stored coins and the
 * coin label are read separately, which lets a test notice when the two disagree.
 */
#pragma once
// A main menu built in code: the handler with every panel (only the main
// panel shown), the coin label, the loading panels with their counts, and the
// sound service with its button clip.

#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/main_menu_handler.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace frontend_testing {

class MainMenuFixture : public FrontendFixture {
protected:
    // Builds the menu and runs its first frame, so its Start has run.
    void LoadMenu() {
        Load([this](engine::Scene& scene) {
            AddSoundService(scene);
            auto& menu = scene.CreateObject("MainMenuHandler").AddComponent<MainMenuHandler>();
            auto panel = [&](const char* name, bool shown = false) -> engine::GameObject* {
                engine::GameObject& object = scene.CreateObject(name);
                object.SetActive(shown);
                return &object;
            };
            menu.MainMenuPanal = panel("MainMenuPanal", true);
            menu.ExitPanal = panel("ExitPanal");
            menu.ModeSelectionPanal = panel("ModeSelectionPanal");
            menu.WeatherSelectionPanal = panel("WeatherSelectionPanal");
            menu.TimeSelectionPanal = panel("TimeSelectionPanal");
            menu.CitySelectionPanal = panel("CitySelectionPanal");
            menu.GraphicSelectionPanal = panel("GraphicSelectionPanal");
            engine::GameObject* difficulty = panel("DifficultSelectionPanal");
            menu.DifficultSelectionPanal = difficulty;
            // The text is a child of the difficulty panel but keeps its own active flag, which
            // starts on. A test can therefore tell a text that was hidden itself from one that is
            // merely inside a hidden panel.
            menu.DifficultSelectionPanalAdText = &scene.CreateObject("AdText", &difficulty->transform());
            menu.SettingPanal = panel("SettingPanal");
            menu.LoadingPanal = panel("LoadingPanal");
            engine::GameObject* counted = panel("LoadingPanalwithoutAd");
            menu.LoadingPanalwithoutAd = counted;
            menu.loadingText = &scene.CreateObject("Text_Loading", &counted->transform()).AddComponent<engine::Text>();
            menu.fillBar = &scene.CreateObject("Image_Loading", &counted->transform()).AddComponent<engine::Image>();
            menu._Coin = &scene.CreateObject("Text_Coins").AddComponent<engine::Text>();
            // Set on every build, so after a second LoadMenu the helpers read the new menu and not
            // the one it replaced.
            menu_ = &menu;
        });
        Frames(1);
    }

    MainMenuHandler& menu() { return *menu_; }
    int StoredCoins() { return engine_.store().GetInt("TotalCoins"); }
    std::string CoinLabel() { return menu_->_Coin->text; }
    // A null panel counts as not shown. Only the panel's own flag is read, so a child of a hidden
    // panel can still read as shown.
    static bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

    engine::Ref<MainMenuHandler> menu_;
};

} // namespace frontend_testing
