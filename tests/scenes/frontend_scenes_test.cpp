// The front-end scenes as the game builds them: boot, splash, the main menu
// with its buttons, the first-run cut-scene, and on into "GamePlay".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/render_settings.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/frontend/analytics_bootstrap.h"
#include "game/frontend/boot_scene_loader.h"
#include "game/frontend/main_menu_handler.h"
#include "game/services/remote_configuration_setting.h"
#include "game/hud/sound_manager.h"
#include "game/services/internet_checker.h"
#include "game/services/internet_probe.h"
#include "tests/engine/ui/pointer_gestures.h"
#include "scenes/scene_list.h"
#include "sdk/analytics.h"
#include "sdk/log_analytics.h"

namespace {

constexpr float kDt = 0.02f;
// What the analytics log line starts with; Events cuts it off, leaving "MainMenu_Play_" from
// "Analytics event: MainMenu_Play_".
constexpr const char* kEventPrefix = "Analytics event: ";

// Gives each test its own engine, log and analytics, and resets the process-wide state the scenes
// share. Tests go through the scenes by button name: they click, step the engine, then look at
// what is active, stored, logged or played.
class FrontendScenesTest : public ::testing::Test {
protected:
    // The sound journal, the installed analytics and the remote configuration outlive a single
    // test. They are reset before any scene loads, or the exact click counts below would include
    // the clicks of earlier tests.
    FrontendScenesTest() {
        engine::AudioJournal::Clear();
        sdk::InstallAnalytics(&analytics_);
        RemoteConfigurationSetting::instance.Reset();
        RegisterScenes(engine_.scenes());
    }
    // This body runs before the members are destroyed, so the global pointer to analytics_ is
    // cleared while it is still valid, and the engine shuts down without it.
    ~FrontendScenesTest() override { sdk::InstallAnalytics(nullptr); }

    const std::string& Scene() { return engine_.activeScene().name(); }
    // Looks before each step and once more after the last, so a scene that is already there costs
    // no step and one reached on the final step still counts. False means the limit, in seconds,
    // ran out.
    bool RunUntilScene(const std::string& name, double limit) {
        for (int n = 0; n < static_cast<int>(limit / kDt); ++n) {
            if (Scene() == name) return true;
            engine_.Step(kDt);
        }
        return Scene() == name;
    }
    // Counts steps rather than watching the engine's clock, so it ends even if game time stands
    // still. The 0.5 rounds to the nearest step: 2.5 seconds give 125.
    void RunFor(double seconds) {
        for (int n = 0; n < static_cast<int>(seconds / kDt + 0.5); ++n) engine_.Step(kDt);
    }
    // Presses the active object of that name where it is drawn, as the runner's `click` does.
    bool Click(const char* name) {
        // An inactive or missing button returns false with no message of its own, so callers wrap
        // the call in ASSERT_TRUE. A click that is refused also reports the reason.
        engine::GameObject* object = engine_.FindActive(name);
        if (!object) return false;
        const engine::EventSystem::ClickResult result = engine::EventSystem::ClickOn(*object);
        EXPECT_TRUE(result.pressed) << name << ": " << result.refusal;
        // One step after the press, so callers see the scene once it has had a frame to react.
        engine_.Step(kDt);
        return result.pressed;
    }
    // False both for a hidden object and for a name that does not exist, so a misspelt name would
    // satisfy a "not shown" check.
    bool Shown(const char* name) { return engine_.FindActive(name) != nullptr; }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        // rfind with position 0 can match only at the start of the line, which makes it a "starts
        // with" test. The events keep the order in which they were logged.
        for (const engine::LogLine& line : log_.Lines())
            if (line.text.rfind(kEventPrefix, 0) == 0) events.push_back(line.text.substr(std::string(kEventPrefix).size()));
        return events;
    }
    // From the boot scene into the menu.
    void BootIntoTheMenu() {
        // A failed ASSERT returns from this helper alone, and gtest allows it only in functions
        // that return void, hence no result here.
        engine_.LoadSceneNow("Boot");
        ASSERT_TRUE(RunUntilScene("Splash", 1.5));
        ASSERT_TRUE(RunUntilScene("MainMenu", 6));
        engine_.Step(kDt);
    }
    // Must start from the main panel and keep this order: a button can be clicked only while its
    // panel is active, and the click before it is what brings that panel up.
    void WalkTheChain() {
        for (const char* button : {"Button_Play", "Button_Mode_Career", "Button_Weather_Sunny", "Button_Time_Day",
                                   "Button_City", "Button_Graphics_High"})
            ASSERT_TRUE(Click(button)) << button;
    }

    // The log comes first and the engine last, so the engine is destroyed first, while the log and
    // the analytics still exist.
    engine::CapturingLogSink log_;
    sdk::LogAnalytics analytics_;
    engine::Engine engine_;
};

TEST_F(FrontendScenesTest, TheBootSceneHoldsBuildIndexZeroWithItsTwoComponents) {
    ASSERT_NE(engine_.scenes().Find(0), nullptr);
    EXPECT_EQ(engine_.scenes().Find(0)->name, "Boot");
    for (const char* name : {"Splash", "MainMenu", "CutScene", "GamePlay"}) EXPECT_NE(engine_.scenes().Find(name), nullptr);
    engine_.LoadSceneNow("Boot");
    // Checked with no step run, so both components must be there as soon as the scene has loaded.
    EXPECT_NE(engine_.FindObjectOfType<BootSceneLoader>(), nullptr);
    EXPECT_NE(engine_.FindObjectOfType<AnalyticsBootstrap>(), nullptr);
}

TEST_F(FrontendScenesTest, BootsThroughTheSplashIntoTheMenuWithAnalyticsOnAndMenuMusic) {
    BootIntoTheMenu();
    EXPECT_TRUE(analytics_.IsAnalyticsCollectionEnabled());
    // One second of boot and 5.5 of splash; the tolerance of 0.15 is about seven steps.
    EXPECT_NEAR(engine::Time::time(), 1 + 5.5, 0.15);
    ASSERT_TRUE(MainMenuHandler::Instance);
    // With nothing stored the menu shows 100 coins; the test with 900 stored expects 1000.
    EXPECT_EQ(engine_.FindActive("Text_Coins")->GetComponent<engine::Text>()->text, "100");
    ASSERT_TRUE(SoundManager::_instance);
    // Being in the persistent scene is what lets the same service live on through later scene
    // loads and change its music there.
    EXPECT_EQ(&SoundManager::_instance->gameObject().scene(), &engine_.persistentScene()) << "the boot scene's service";
    ASSERT_TRUE(SoundManager::_instance->bgMusic);
    EXPECT_EQ(SoundManager::_instance->bgMusic->clip->name, "MainMenuTheme");
    EXPECT_TRUE(SoundManager::_instance->bgMusic->isPlaying());
}

TEST_F(FrontendScenesTest, TheFirstRunGoesThroughTheCutSceneAndItsStatementIntoTheGameplayScene) {
    BootIntoTheMenu();
    WalkTheChain();
    EXPECT_TRUE(Shown("Panel_Loading"));
    ASSERT_TRUE(RunUntilScene("CutScene", 3.1));
    EXPECT_EQ(engine_.store().GetInt("firsttime"), 1);
    EXPECT_EQ(SoundManager::_instance->bgMusic->clip->name, "CutSceneTheme");

    // Two waits put the statement's arrival between 3.1 and 6.1 seconds into the cut-scene, with
    // the new sky already up at the first look.
    RunFor(3.1);
    ASSERT_TRUE(engine::RenderSettings::skybox());
    EXPECT_EQ(engine::RenderSettings::skybox()->name, "DawnSky");
    EXPECT_EQ(engine::RenderSettings::environmentSky(), engine::RenderSettings::skybox());
    EXPECT_FALSE(Shown("Panel_Statement"));
    RunFor(3);
    ASSERT_TRUE(Shown("Panel_Statement"));
    EXPECT_FALSE(Shown("Button_Statement_Ok")) << "hidden while the statement types";
    // Waits for the typing to end, however long the text, but for 1000 steps at most, which is 20
    // seconds. If the button has not appeared by then, the click below fails.
    for (int n = 0; n < 1000 && !Shown("Button_Statement_Ok"); ++n) engine_.Step(kDt);
    ASSERT_TRUE(Click("Button_Statement_Ok"));
    EXPECT_FALSE(Shown("Panel_Statement"));
    EXPECT_TRUE(Shown("Panel_Loading"));
    ASSERT_TRUE(RunUntilScene("GamePlay", 6));
    engine_.Step(kDt);

    // Compared as a whole list, so a missing, repeated or reordered event fails: one for each of
    // the six menu buttons, then the cut-scene's.
    EXPECT_EQ(Events(), (std::vector<std::string>{"MainMenu_Play_", "MainMenu_ModeSelect_", "MainMenu_WeatherSelect_",
                                                  "MainMenu_timePanalSelect_", "MainMenu_CityPanalSelect_",
                                                  "MainMenu_GraphicPanalSelect_", "CutScene_"}));
    EXPECT_EQ(engine_.store().GetInt("Modes"), 0);
    // Seven buttons were clicked, the six of the chain and the statement's OK, but five sounds are
    // expected: neither the graphics button nor that OK adds one.
    EXPECT_EQ(engine::AudioJournal::CountOf("ButtonClick"), 5u) << "every step but the graphics one";
    // Covers everything logged from the boot on, as the log belongs to this test alone.
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Warning), 0);
}

TEST_F(FrontendScenesTest, SkipLeavesTheCutSceneAtOnce) {
    engine_.LoadSceneNow("CutScene");
    // The scene gets a step to start up before the button is pressed.
    engine_.Step(kDt);
    ASSERT_TRUE(Click("Button_Skip"));
    EXPECT_TRUE(Shown("Panel_Loading"));
    EXPECT_TRUE(RunUntilScene("GamePlay", 5.6));
}

TEST_F(FrontendScenesTest, LaterRunsGoFromTheMenuStraightToTheGameplayScene) {
    // Stored before the boot, so the menu starts with the first run already behind it.
    engine_.store().SetInt("firsttime", 1);
    engine_.store().SetInt("TotalCoins", 900);
    BootIntoTheMenu();
    EXPECT_EQ(engine_.FindActive("Text_Coins")->GetComponent<engine::Text>()->text, "1000");
    WalkTheChain();
    // The short limit is what shows that the cut-scene was left out: 3.1 seconds into it, even its
    // statement is not up yet.
    EXPECT_TRUE(RunUntilScene("GamePlay", 3.1));
}

TEST_F(FrontendScenesTest, TheBackButtonsReturnToTheMainPanel) {
    BootIntoTheMenu();
    ASSERT_TRUE(Click("Button_Play"));
    ASSERT_TRUE(Click("Button_Mode_Career"));
    // Back is pressed on the third panel and leads straight to the main one, not to the mode
    // selection before it. It makes a click sound like the other two, hence three below.
    ASSERT_TRUE(Click("Button_Weather_Back"));
    EXPECT_TRUE(Shown("Panel_MainMenu"));
    EXPECT_FALSE(Shown("Panel_WeatherSelection"));
    EXPECT_EQ(engine::AudioJournal::CountOf("ButtonClick"), 3u);
}

TEST_F(FrontendScenesTest, TheMenuSettingsPanelFlipsTheStoredSettings) {
    BootIntoTheMenu();
    ASSERT_TRUE(Click("Button_Settings"));
    EXPECT_TRUE(Shown("Panel_Settings"));
    EXPECT_FALSE(Shown("Panel_MainMenu"));
    ASSERT_TRUE(Click("Button_Music"));
    // The stored value works the other way round from its name: 1 means the music is off, as the
    // icon and the muted source show.
    EXPECT_EQ(engine_.store().GetInt("music"), 1);
    EXPECT_TRUE(Shown("Image_MusicOff"));
    EXPECT_TRUE(SoundManager::_instance->bgMusic->mute);
    ASSERT_TRUE(Click("Button_Close_Settings"));
    EXPECT_TRUE(Shown("Panel_MainMenu"));
}

TEST_F(FrontendScenesTest, TheMenuSettingsLookSliderShowsAndStoresTheLookSensitivity) {
    // Differs from both ends of the slider, so the value read below can only have come from the
    // store.
    engine_.store().SetFloat("MouseSensivity", 1.5f);
    BootIntoTheMenu();
    ASSERT_TRUE(Click("Button_Settings"));
    engine::GameObject* object = engine_.FindActive("Slider_LookSensitivity");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(engine_.FindActive("Slider_LookSensitivity_Label")->GetComponent<engine::Text>()->text,
              "Look sensitivity");
    auto* slider = object->GetComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    // The pointer at the slider's middle must reach the slider itself; something drawn over it
    // would take the drag instead.
    EXPECT_EQ(engine::test::ReceiverAtMiddleOf(engine_, *object), object);
    EXPECT_FLOAT_EQ(slider->value(), 1.5f);

    // The last argument is a place along the track, not a value: 0 is the left end and gives the
    // lowest sensitivity, 0.2, while 1.3 lies past the right end and is held at the highest, 3.
    engine::test::DragSlider(engine_, *object, 0);
    // Reading with a default of 0 makes a value that was not stored fail, since 0 lies outside the
    // slider's range.
    EXPECT_FLOAT_EQ(engine_.store().GetFloat("MouseSensivity", 0), 0.2f);
    engine::test::DragSlider(engine_, *object, 1.3f); // dragged past its end
    EXPECT_FLOAT_EQ(engine_.store().GetFloat("MouseSensivity", 0), 3);
    ASSERT_TRUE(Click("Button_Close_Settings"));
    ASSERT_TRUE(Click("Button_Settings"));
    // Uses the pointer taken before the panel was closed, so closing must only hide the panel and
    // not destroy its slider.
    EXPECT_FLOAT_EQ(slider->value(), 3);
}

TEST_F(FrontendScenesTest, TheExitDialogAsksAndYesQuits) {
    BootIntoTheMenu();
    ASSERT_TRUE(Click("Button_Exit"));
    // No is tried first: it has to bring the main panel back, or the exit button could not be
    // clicked a second time.
    ASSERT_TRUE(Click("Button_Exit_No"));
    EXPECT_TRUE(Shown("Panel_MainMenu"));
    ASSERT_TRUE(Click("Button_Exit"));
    ASSERT_TRUE(Click("Button_Exit_Yes"));
    EXPECT_TRUE(engine_.quitRequested());
}

TEST_F(FrontendScenesTest, TheWebPageButtonsOpenTheirPages) {
    BootIntoTheMenu();
    // The list of opened pages is not cleared by the fixture, so the test counts what its own
    // three clicks add.
    const std::size_t before = engine::Application::OpenedURLs().size();
    ASSERT_TRUE(Click("Button_RateUs"));
    ASSERT_TRUE(Click("Button_MoreGames"));
    ASSERT_TRUE(Click("Button_PrivacyPolicy"));
    EXPECT_EQ(engine::Application::OpenedURLs().size(), before + 3);
}

} // namespace

namespace {

// The splash's intro types its welcome, then offers OK, which counts into the menu on its own loading screen.
TEST_F(FrontendScenesTest, TheSplashIntroTypesItsWelcomeAndItsOkCountsIntoTheMenu) {
    engine_.LoadSceneNow("Splash");
    engine_.Step(kDt);
    EXPECT_FALSE(Shown("Button_Intro_Ok")) << "hidden while typing";
    // 125 steps, enough for the welcome to finish typing and the button to appear.
    RunFor(2.5);
    ASSERT_TRUE(Shown("Button_Intro_Ok"));
    EXPECT_FALSE(engine_.FindActive("Text_Intro")->GetComponent<engine::Text>()->text.empty());
    ASSERT_TRUE(Click("Button_Intro_Ok"));
    EXPECT_FALSE(Shown("Panel_Intro"));
    EXPECT_TRUE(Shown("Panel_IntroLoading"));
    EXPECT_TRUE(RunUntilScene("MainMenu", 6));
}

// The menu's offer counts down from a time between 1 and 25 hours, and the
// menu carries its own internet probe with its cover.
TEST_F(FrontendScenesTest, TheMenuShowsTheOffersCountdownAndProbesTheInternet) {
    engine_.LoadSceneNow("MainMenu");
    RunFor(0.1);
    const std::string shown = engine_.FindActive("Text_OfferEndsIn")->GetComponent<engine::Text>()->text;
    // The form is "07:45:12", eight characters. Stopping here on any other length protects the
    // substr, stoi and index below.
    ASSERT_EQ(shown.size(), 8u) << shown;
    const int hours = std::stoi(shown.substr(0, 2));
    // Zero is allowed because a countdown from one hour reads 00:59:59 after a second, and 24 is
    // the top because one from just under 25 hours shows 24 as its hour.
    EXPECT_GE(hours, 0);
    EXPECT_LE(hours, 24);
    EXPECT_EQ(shown[2], ':');
    const InternetChecker* checker = engine_.FindObjectOfType<InternetChecker>();
    ASSERT_NE(checker, nullptr);
    ASSERT_TRUE(checker->noInternetPanel);
    EXPECT_EQ(checker->noInternetPanel->name, "Panel_InternetCheck");
    EXPECT_TRUE(checker->probeUrl.empty()) << "no address unless the deployment names one";
}

// The menu's check probes the address the deployment names.
TEST_F(FrontendScenesTest, TheMenuProbesTheDeploymentsAddress) {
    // The function returns a reference to shared state. It has to be set before the load, as the
    // checker takes its address while the scene is built.
    InternetProbeAddress() = "http://127.0.0.1:9/answer";
    engine_.LoadSceneNow("MainMenu");
    const InternetChecker* checker = engine_.FindObjectOfType<InternetChecker>();
    // Cleared before the first ASSERT, since a failure there leaves the test at once and the
    // address would stay set for the tests after it. The checker must hold its own copy for the
    // last check to pass.
    InternetProbeAddress().clear();
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->probeUrl, "http://127.0.0.1:9/answer");
}

} // namespace
