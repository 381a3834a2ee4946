// The exit dialog, the settings panel, the web pages and the buttons that
// only sound (their panel changes are bound in the scene).

#include <string>

#include "engine/application.h"
#include "engine/log.h"
#include "game/frontend/main_menu_handler.h"
#include "game/frontend/menu_web_pages.h"

namespace {

// An empty address is logged and nothing is opened, but the button sounds either way. The page
// text ends the warning sentence, as in "no address set for the privacy policy".
void OpenPage(const std::string& address, const char* page) {
    if (address.empty()) engine::Log::Warning(std::string("MainMenuHandler: no address set for the ") + page);
    else engine::Application::OpenURL(address);
    main_menu::PlayButtonSound();
}

} // namespace

void MainMenuHandler::ExitState() {
    Show(MainMenuPanal, false, "MainMenuPanal");
    Show(ExitPanal, true, "ExitPanal");
    main_menu::PlayButtonSound();
    main_menu::LogMenuEvent("MainMenu_Exit_");
}

// Undoes both panel changes of ExitState, so a panel added to one of the two belongs in the other
// too.
void MainMenuHandler::ExitStateNo() {
    Show(MainMenuPanal, true, "MainMenuPanal");
    Show(ExitPanal, false, "ExitPanal");
    main_menu::PlayButtonSound();
    main_menu::LogMenuEvent("MainMenu_Exit_No_");
}

void MainMenuHandler::ExitStateYes() {
    // Where quitting is immediate the sound and the event never happen.
    engine::Application::Quit();
    main_menu::PlayButtonSound();
    main_menu::LogMenuEvent("MainMenu_Exit_Yes_");
}

// Pairs with SettingCross, which reverses both panel changes. Unlike the exit dialog, neither logs
// a menu event.
void MainMenuHandler::SettingBtn() {
    Show(SettingPanal, true, "SettingPanal");
    Show(MainMenuPanal, false, "MainMenuPanal");
    main_menu::PlayButtonSound();
}

void MainMenuHandler::SettingCross() {
    Show(SettingPanal, false, "SettingPanal");
    Show(MainMenuPanal, true, "MainMenuPanal");
    main_menu::PlayButtonSound();
}

// The address is looked up at the press, here and in the next two methods, so pages replaced while
// the menu is open count from the next press on.
void MainMenuHandler::RateUs() { OpenPage(WebPagesSettings().gameStorePage, "game's store page"); }

void MainMenuHandler::MoreGames() { OpenPage(WebPagesSettings().developerPage, "developer page"); }

void MainMenuHandler::PrivacyPolicy() { OpenPage(WebPagesSettings().privacyPolicyPage, "privacy policy"); }

void MainMenuHandler::BacktoMainMneu() { main_menu::PlayButtonSound(); }

void MainMenuHandler::CrossInternetPanal() { main_menu::PlayButtonSound(); }

void MainMenuHandler::ButtonSound() { main_menu::PlayButtonSound(); }
