// The menu's play chain, with the remote switch off (as before any fetch) and on.

#include "game/frontend/main_menu_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time.h"
#include "engine/game_object.h"
#include "game/services/remote_configuration_setting.h"
#include "tests/game/frontend/main_menu_fixture.h"

namespace {

using Panel = engine::Ref<engine::GameObject> MainMenuHandler::*;

// One row of the parameterised test: the button method to call, the panel it must hide, the panel
// it must show and the event it must log. Member pointers let a single test body drive different
// methods and fields.
struct Step {
    const char* name;
    void (MainMenuHandler::*operation)();
    Panel hidden;
    Panel shown;
    const char* event;
};

class MainMenuStepTest : public frontend_testing::MainMenuFixture, public ::testing::WithParamInterface<Step> {};

// Only the main panel is shown after loading, so the body first activates the panel the step is
// meant to hide. Without that, the check that it ends hidden would pass for the later steps even
// if they did nothing. In the City row, CitySelectionPanal is switched on by hand, then
// CityPanalSelect must turn it off and GraphicSelectionPanal on.
TEST_P(MainMenuStepTest, SwapsItsPanelsPlaysTheButtonSoundAndLogsItsEvent) {
    const Step& step = GetParam();
    LoadMenu();
    (menu().*step.hidden)->SetActive(true);
    (menu().*step.operation)();
    EXPECT_FALSE(Shown(menu().*step.hidden));
    EXPECT_TRUE(Shown(menu().*step.shown));
    EXPECT_EQ(ButtonSounds(), 1u);
    // The whole list is compared, so a second event or one logged while the menu loads fails the
    // test as well.
    EXPECT_EQ(Events(), std::vector<std::string>{step.event});
}

// The first five rows follow the play chain in order, each one's shown panel being the next one's
// hidden panel; the last two open and dismiss the exit dialog. The closing lambda turns the row's
// name into the test name, so names must be unique and hold only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Chain, MainMenuStepTest,
    ::testing::Values(
        Step{"Play", &MainMenuHandler::PlayBtnFun, &MainMenuHandler::MainMenuPanal,
             &MainMenuHandler::ModeSelectionPanal, "MainMenu_Play_"},
        Step{"Mode", &MainMenuHandler::ModeSelect, &MainMenuHandler::ModeSelectionPanal,
             &MainMenuHandler::WeatherSelectionPanal, "MainMenu_ModeSelect_"},
        Step{"Weather", &MainMenuHandler::WeatherSelect, &MainMenuHandler::WeatherSelectionPanal,
             &MainMenuHandler::TimeSelectionPanal, "MainMenu_WeatherSelect_"},
        Step{"Time", &MainMenuHandler::timePanalSelect, &MainMenuHandler::TimeSelectionPanal,
             &MainMenuHandler::CitySelectionPanal, "MainMenu_timePanalSelect_"},
        Step{"City", &MainMenuHandler::CityPanalSelect, &MainMenuHandler::CitySelectionPanal,
             &MainMenuHandler::GraphicSelectionPanal, "MainMenu_CityPanalSelect_"},
        Step{"Exit", &MainMenuHandler::ExitState, &MainMenuHandler::MainMenuPanal, &MainMenuHandler::ExitPanal,
             "MainMenu_Exit_"},
        Step{"ExitNo", &MainMenuHandler::ExitStateNo, &MainMenuHandler::ExitPanal, &MainMenuHandler::MainMenuPanal,
             "MainMenu_Exit_No_"}),
    [](const auto& info) { return std::string(info.param.name); });

class MainMenuChainTest : public frontend_testing::MainMenuFixture {
protected:
    // Presses the five buttons in panel order and leaves GraphicSelectionPanal shown. The walk
    // itself makes five button sounds and five events, which is why its callers compare sounds
    // with a count taken afterwards and look only at the last event.
    void WalkToGraphics() {
        menu().PlayBtnFun();
        menu().ModeSelect();
        menu().WeatherSelect();
        menu().timePanalSelect();
        menu().CityPanalSelect();
    }
    // The run's remote switches as a fetch leaves them; they live across the
    // scene loads and never fetch again.
    void SwitchOn() {
        engine::GameObject& object = engine_.CreateObject("RemoteConfig");
        engine_.DontDestroyOnLoad(object);
        auto& remote = object.AddComponent<RemoteConfigurationSetting>();
        remote.SetEnabled(false);
        remote.ShowOnlyTwoAdsPanal = true;
        // Published by hand for the menu to find. The fixture resets this pointer before and after
        // each test, so a switch turned on here does not reach the next one.
        RemoteConfigurationSetting::instance = &remote;
    }
};

TEST_F(MainMenuChainTest, LevelSelectStoresTheLevelBeforeWalkingOnToTheModePanel) {
    LoadMenu();
    menu().LevelSelect(3);
    EXPECT_EQ(engine_.store().GetInt("Level"), 3);
    EXPECT_TRUE(Shown(menu().ModeSelectionPanal));
    // The level choice logs no event of its own; the single event is the one the play button logs.
    EXPECT_EQ(Events(), std::vector<std::string>{"MainMenu_Play_"});
}

TEST_F(MainMenuChainTest, ModeSelectionOnlyStoresTheMode) {
    LoadMenu();
    menu().ModeSelection(2);
    EXPECT_EQ(engine_.store().GetInt("Modes"), 2);
    EXPECT_EQ(ButtonSounds(), 0u);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Shown(menu().MainMenuPanal));
}

TEST_F(MainMenuChainTest, WithTheSwitchOffTheGraphicsChoiceShowsTheLoadingPanelAndTheCutSceneFollowsThreeSecondsLater) {
    LoadMenu();
    WalkToGraphics();
    const std::size_t sounds = ButtonSounds();
    menu().GraphicPanalSelect();
    EXPECT_FALSE(Shown(menu().GraphicSelectionPanal));
    EXPECT_TRUE(Shown(menu().LoadingPanal));
    EXPECT_FALSE(Shown(menu().DifficultSelectionPanal));
    EXPECT_EQ(ButtonSounds(), sounds) << "no sound on this path";
    EXPECT_TRUE(log_.Contains("GraphicPanalSelect else"));
    EXPECT_EQ(Events().back(), "MainMenu_GraphicPanalSelect_");

    // 2.9 s and then 0.2 s more bracket the three second wait: 145 frames must not be enough and
    // 155 must be.
    RunFor(2.9);
    EXPECT_EQ(ActiveScene(), frontend_testing::kTestScene);
    RunFor(0.2);
    EXPECT_EQ(ActiveScene(), "CutScene");
    // The store began without this flag, which is what sent the chain to the cut scene. Now that
    // it is 1, a later run goes straight to GamePlay.
    EXPECT_EQ(engine_.store().GetInt("firsttime"), 1);
    EXPECT_EQ(Events().back(), "CutScene_");
}

TEST_F(MainMenuChainTest, TheThreeSecondsStandStillWhileTheTimeScaleIsZero) {
    LoadMenu();
    WalkToGraphics();
    menu().GraphicPanalSelect();
    engine::Time::SetTimeScale(0);
    RunFor(10);
    EXPECT_EQ(ActiveScene(), frontend_testing::kTestScene);
    engine::Time::SetTimeScale(1);
    // A full 3.1 s is needed after the pause, because none of the ten seconds spent at time scale
    // zero counted towards the wait.
    RunFor(3.1);
    EXPECT_EQ(ActiveScene(), "CutScene");
}

TEST_F(MainMenuChainTest, AfterTheFirstRunTheChainLoadsTheGameplayScene) {
    // Seeded before the menu is built, as if an earlier run had already shown the cut scene.
    engine_.store().SetInt("firsttime", 1);
    LoadMenu();
    menu().CutScene();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "GamePlay");
    EXPECT_EQ(engine_.store().GetInt("firsttime"), 1);
    EXPECT_EQ(Events(), std::vector<std::string>{"CutScene_"});
}

TEST_F(MainMenuChainTest, TheFirstRunStoresItsFlagInTheSameCallBeforeTheSceneChanges) {
    LoadMenu();
    menu().CutScene();
    EXPECT_EQ(engine_.store().GetInt("firsttime"), 1);
    // The load is only requested at this point. The flag is checked before the next frame carries
    // the load out, so it cannot depend on anything the new scene does.
    EXPECT_TRUE(engine_.HasPendingSceneLoad());
    Frames(1);
    EXPECT_EQ(ActiveScene(), "CutScene");
}

TEST_F(MainMenuChainTest, WithTheSwitchOnTheDifficultyPanelFollowsWithItsAdTextHidden) {
    SwitchOn();
    LoadMenu();
    WalkToGraphics();
    const std::size_t sounds = ButtonSounds();
    menu().GraphicPanalSelect();
    EXPECT_FALSE(Shown(menu().GraphicSelectionPanal));
    EXPECT_TRUE(Shown(menu().DifficultSelectionPanal));
    // The text starts active and its parent panel is now shown, so a hidden text means the press
    // switched it off itself.
    EXPECT_FALSE(Shown(menu().DifficultSelectionPanalAdText));
    EXPECT_FALSE(Shown(menu().LoadingPanal));
    EXPECT_EQ(ButtonSounds(), sounds + 1);
    EXPECT_TRUE(log_.Contains("GraphicPanalSelect If"));
    EXPECT_EQ(Events().back(), "MainMenu_GraphicPanalSelect_");
    // Longer than the three second wait of the path with the switch off, so a wait started by
    // mistake would have changed the scene by now.
    RunFor(5);
    EXPECT_EQ(ActiveScene(), frontend_testing::kTestScene) << "the chain waits for the difficulty choice";
}

TEST_F(MainMenuChainTest, WithTheSwitchOnTheDifficultyChoiceCountsAndEndsAboutFiveAndAHalfSecondsLater) {
    SwitchOn();
    LoadMenu();
    WalkToGraphics();
    menu().GraphicPanalSelect();
    const std::size_t sounds = ButtonSounds();
    menu().DifficultPanalSelect();
    EXPECT_FALSE(Shown(menu().DifficultSelectionPanal));
    EXPECT_TRUE(Shown(menu().LoadingPanalwithoutAd));
    EXPECT_EQ(ButtonSounds(), sounds + 1);
    EXPECT_TRUE(log_.Contains("DifficultPanalSelect If"));
    EXPECT_EQ(Events().back(), "MainMenu_DifficultPanalSelect_");

    // 5.3 s falls between the end of the five second count and the end of the half second after
    // it, the only stretch where the completion text is shown in the old scene. The next 0.3 s
    // brings the total to 5.6 s, past the load at about 5.5 s.
    RunFor(5.3);
    EXPECT_EQ(ActiveScene(), frontend_testing::kTestScene);
    EXPECT_TRUE(menu().countingDone);
    EXPECT_EQ(menu().loadingText->text, "Done!");
    RunFor(0.3);
    EXPECT_EQ(ActiveScene(), "CutScene");
    EXPECT_EQ(Events().back(), "CutScene_");
}

TEST_F(MainMenuChainTest, TheSwitchIsReadAtThePressOffAtTheDifficultyChoiceMeansTheLoadingPanel) {
    SwitchOn();
    LoadMenu();
    WalkToGraphics();
    menu().GraphicPanalSelect();
    // Changed between two presses: the graphics choice has already taken the path with the switch
    // on, and the difficulty choice must read the value afresh instead of remembering it.
    RemoteConfigurationSetting::instance->ShowOnlyTwoAdsPanal = false; // as a later fetch leaves it
    const std::size_t sounds = ButtonSounds();
    menu().DifficultPanalSelect();
    EXPECT_TRUE(Shown(menu().LoadingPanal));
    EXPECT_TRUE(Shown(menu().DifficultSelectionPanal)) << "the difficulty panel is not hidden on this path";
    EXPECT_EQ(ButtonSounds(), sounds);
    EXPECT_TRUE(log_.Contains("DifficultPanalSelect else"));
    EXPECT_EQ(Events().back(), "MainMenu_DifficultPanalSelect_");
    RunFor(3.1);
    EXPECT_EQ(ActiveScene(), "CutScene");
}

TEST_F(MainMenuChainTest, AMissingPanelIsLoggedAndSkipped) {
    LoadMenu();
    menu().WeatherSelectionPanal = nullptr;
    // Shown by hand because the test skips the play press, so hiding it is a real change.
    menu().ModeSelectionPanal->SetActive(true);
    menu().ModeSelect();
    EXPECT_FALSE(Shown(menu().ModeSelectionPanal));
    // Only the missing weather panel is reported. The mode panel is still hidden and the event
    // still logged, so the gap does not cut the step short.
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(Events(), std::vector<std::string>{"MainMenu_ModeSelect_"});
}

} // namespace
