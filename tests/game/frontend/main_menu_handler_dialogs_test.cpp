// The exit dialog, the settings panel, the web pages and the sound-only buttons.

#include "game/frontend/main_menu_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "game/frontend/menu_web_pages.h"
#include "tests/game/frontend/main_menu_fixture.h"

namespace {

// The page addresses live in settings shared by the whole process. The constructor puts test
// addresses there and the destructor restores the defaults, even after a failed assertion, so a
// test may change them freely.
class MainMenuDialogsTest : public frontend_testing::MainMenuFixture {
protected:
    MainMenuDialogsTest() { WebPagesSettings() = {"https://store.test/game", "https://store.test/maker", "https://site.test/privacy"}; }
    ~MainMenuDialogsTest() override { WebPagesSettings() = DefaultWebPages(); }

    // Returns a copy of the addresses opened after the first `before` entries. The record is not
    // cleared between tests, so a test notes its size first and looks only at what was added;
    // `before` must not exceed the current size.
    std::vector<std::string> UrlsSince(std::size_t before) const {
        const auto& urls = engine::Application::OpenedURLs();
        return {urls.begin() + static_cast<std::ptrdiff_t>(before), urls.end()};
    }
};

TEST_F(MainMenuDialogsTest, YesRequestsTheQuitThenSoundsAndLogsItsEvent) {
    LoadMenu();
    menu().ExitState();
    menu().ExitStateYes();
    // Quitting only sets a flag on the engine, so the test keeps running and can check the sound
    // and the event.
    EXPECT_TRUE(engine_.quitRequested());
    // One sound for opening the dialog and one for the answer.
    EXPECT_EQ(ButtonSounds(), 2u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"MainMenu_Exit_", "MainMenu_Exit_Yes_"}));
}

TEST_F(MainMenuDialogsTest, TheSettingsPanelOpensAndClosesWithTheButtonSoundAndNoEvent) {
    LoadMenu();
    menu().SettingBtn();
    EXPECT_TRUE(Shown(menu().SettingPanal));
    EXPECT_FALSE(Shown(menu().MainMenuPanal));
    menu().SettingCross();
    EXPECT_FALSE(Shown(menu().SettingPanal));
    EXPECT_TRUE(Shown(menu().MainMenuPanal));
    EXPECT_EQ(ButtonSounds(), 2u);
    EXPECT_TRUE(Events().empty());
}

TEST_F(MainMenuDialogsTest, TheThreeWebPagesOpenTheirSetAddressesEachWithTheButtonSound) {
    LoadMenu();
    const std::size_t before = engine::Application::OpenedURLs().size();
    menu().RateUs();
    menu().MoreGames();
    menu().PrivacyPolicy();
    // The addresses appear in the order of the calls: RateUs, MoreGames, PrivacyPolicy.
    EXPECT_EQ(UrlsSince(before),
              (std::vector<std::string>{"https://store.test/game", "https://store.test/maker", "https://site.test/privacy"}));
    EXPECT_EQ(ButtonSounds(), 3u);
    EXPECT_TRUE(Events().empty());
}

TEST_F(MainMenuDialogsTest, APageWithoutAnAddressOpensNothingAndSaysSo) {
    WebPagesSettings().privacyPolicyPage.clear();
    LoadMenu();
    const std::size_t before = engine::Application::OpenedURLs().size();
    menu().PrivacyPolicy();
    EXPECT_TRUE(UrlsSince(before).empty());
    // The press still makes its sound; only the page is left out, with a single warning and no
    // error.
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Warning), 1);
    EXPECT_EQ(ButtonSounds(), 1u);
}

TEST_F(MainMenuDialogsTest, TheBuildsOwnPagesAreSet) {
    // Read from the defaults directly, because the shared settings hold the test addresses at this
    // point.
    const MenuWebPages pages = DefaultWebPages();
    EXPECT_FALSE(pages.gameStorePage.empty());
    EXPECT_FALSE(pages.developerPage.empty());
    EXPECT_FALSE(pages.privacyPolicyPage.empty());
}

TEST_F(MainMenuDialogsTest, TheSoundOnlyButtonsOnlySound) {
    LoadMenu();
    menu().BacktoMainMneu();
    menu().CrossInternetPanal();
    menu().ButtonSound();
    EXPECT_EQ(ButtonSounds(), 3u);
    EXPECT_TRUE(Shown(menu().MainMenuPanal));
    EXPECT_TRUE(Events().empty());
}

TEST_F(MainMenuDialogsTest, WithTheSoundSettingOffTheButtonsAreSilent) {
    // In this setting 1 means off. It silences the clip but must not stop the press from logging
    // its event.
    engine_.store().SetInt("sound", 1);
    LoadMenu();
    menu().PlayBtnFun();
    EXPECT_EQ(ButtonSounds(), 0u);
    EXPECT_EQ(Events(), std::vector<std::string>{"MainMenu_Play_"});
}

} // namespace
