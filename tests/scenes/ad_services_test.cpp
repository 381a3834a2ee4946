// The ads as the boot scene brings them up: the remote switches fetched from
// a settings file start both simulated networks, an interstitial and a
// rewarded ad load and show, and an item's reward is granted once.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "game/ads/ad_placements.h"
#include "game/ads/ads_manager.h"
#include "game/ads/rewarded_loading_ads.h"
#include "game/ads/rewarded_video_adz.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/game_canvas.h"
#include "game/hud/ui_manager.h"
#include "game/inventory/speech_manager.h"
#include "game/player/mechanic_selection_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/services/remote_configuration_setting.h"
#include "scenes/ad_gameplay.h"
#include "scenes/gameplay_scene.h"
#include "scenes/scene_list.h"
#include "sdk/ad_device.h"
#include "sdk/ad_simulated_mediation.h"
#include "sdk/ad_simulated_second_network.h"
#include "sdk/settings_remote_config.h"
#include "tests/app/temp_dir.h"

namespace {

// Runs a real engine in fixed steps against simulated ad networks and judges the outcome from
// three places: the networks' lists of displayed ads, the captured log and the engine's store. A
// test first writes its switches to remote.json, then loads the boot scene and steps frames while
// they are fetched. The gameplay tests load a second scene on top of that, relying on the ad
// manager and its switches outliving the boot scene. The manager, the installed networks and the
// placements are process-wide, so the fixture resets them around each test.
constexpr float kDt = 0.02f;

// A full-screen ad closes on the frame after it is drawn: these tests are
// about what asks for ads, not how long one stays.
sdk::SimulatedAdSettings ClosingAtOnce() {
    sdk::SimulatedAdSettings settings;
    settings.holdSeconds = 0;
    return settings;
}

class AdServicesTest : public ::testing::Test {
protected:
    // remote.json is named here but not written, so a test that writes none exercises the failed
    // fetch. The unit ids in placements.json are the strings the displayed-ad lists report later,
    // which is how a test tells an interstitial from a rewarded ad. Fatal assertions cannot be
    // used in a constructor, hence EXPECT_TRUE on the read.
    AdServicesTest() {
        Ads_Manager::ResetRunState();
        sdk::Device::SetSystemMemorySize(4096);
        sdk::InstallMediation(&mediation);
        sdk::InstallSecondNetwork(&second);
        config.settingsPath = (dir / "remote.json").string();
        sdk::InstallRemoteConfig(&config);
        WriteFile(dir / "placements.json", R"({"LovinSdkKey": "key", "LovinInterstitial": "inter-unit",
            "LovinRewarded": "rewarded-unit", "ADMOB_ID": {"ADMOB_INTERTITIAL_AD_ID": "second-inter"}})");
        EXPECT_TRUE(ReadAdPlacements(dir / "placements.json"));
        RegisterScenes(engine.scenes());
    }
    // The installed pointers refer to members of this fixture, so they are cleared in the body,
    // which runs before any member is destroyed. The engine therefore goes down with no network
    // installed.
    ~AdServicesTest() override {
        sdk::InstallRemoteConfig(nullptr);
        sdk::InstallMediation(nullptr);
        sdk::InstallSecondNetwork(nullptr);
        sdk::Device::SetSystemMemorySize(-1);
        AdPlacementsSettings() = {};
        Ads_Manager::ResetRunState();
    }
    // Advances simulated time, not wall time: 50 frames are one second, so Frames(150) is 3 s.
    void Frames(int count) {
        for (int n = 0; n < count; ++n) engine.Step(kDt);
    }
    // A food item with the reward path beside it, in the active scene.
    Corvane::ItemScript& RewardScene() {
        // Objects go into whichever scene is active, so call this after the scene load the test
        // depends on. The closing frame runs the new components once before the test uses them.
        engine::GameObject& rewards = engine.CreateObject("Rewards");
        rewards.AddComponent<RewardedLoadingAds>();
        rewards.AddComponent<RewardedVideoAdz>();
        Corvane::ItemScript& item = engine.CreateObject("Burger").AddComponent<Corvane::ItemScript>();
        item.itemType = Corvane::ItemType::Food;
        item.Name = "Burger";
        Frames(1);
        return item;
    }
    // The default of 0 makes a key that was never written read as "not granted".
    int Stock() { return engine.store().GetInt("Storage_Burger", 0); }

    TempDir dir;
    engine::CapturingLogSink log;
    sdk::SimulatedMediation mediation{ClosingAtOnce()};
    sdk::SimulatedSecondNetwork second{ClosingAtOnce()};
    sdk::SettingsRemoteConfig config;
    // Declared last, so it is built after the log sink and the networks and destroyed before them.
    engine::Engine engine;
};

TEST_F(AdServicesTest, WithoutRemoteValuesNoAdLoadsOrShowsAndNothingIsWrong) {
    engine.LoadSceneNow(kBootScene);
    Frames(150); // on into the splash
    EXPECT_EQ(engine.activeScene().name(), "Splash");
    ASSERT_TRUE(Ads_Manager::instance);
    EXPECT_TRUE(log.Contains("Using default configuration values."));
    // The network starts even with no switch on; it is the loading and showing of ads that wait
    // for the switches, as the zero load requests below confirm.
    EXPECT_TRUE(log.Contains("InitSuccess"));
    EXPECT_EQ(mediation.LoadRequests("inter-unit"), 0);
    EXPECT_TRUE(mediation.displayedFullScreenAds().empty());
    EXPECT_TRUE(second.openedFullScreenAds().empty());
    EXPECT_FALSE(RemoteConfigurationSetting::instance->ShowOnlyTwoAdsPanal);
    // The remote file is missing: that fetch failed, and says so.
    EXPECT_EQ(log.TextsAtLevel(engine::LogLevel::Warning),
              std::vector<std::string>{"Remote configuration: the fetch failed; the switches keep their last values"});
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(AdServicesTest, RemoteValuesTurnAdsOnAndAnItemRewardIsGrantedOnceWithTheInterstitial) {
    // Has to be on disk before the boot scene loads, since the fetch happens during the frames
    // that follow.
    WriteFile(dir / "remote.json", R"({"AdInter": true, "ShowOnlyTwoAdsPanal": true, "GamePlayAdTime": 30})");
    engine.LoadSceneNow(kBootScene);
    Frames(150);
    ASSERT_EQ(engine.activeScene().name(), "Splash") << "the ad manager and its switches came along";
    Ads_Manager* ads = Ads_Manager::instance.Get();
    ASSERT_TRUE(ads);
    EXPECT_EQ(ads->remoteSetting.Get(), RemoteConfigurationSetting::instance.Get());
    EXPECT_TRUE(RemoteConfigurationSetting::instance->ShowOnlyTwoAdsPanal);
    EXPECT_TRUE(log.Contains("Interstitial loaded"));
    EXPECT_TRUE(log.Contains("Rewarded ad loaded"));

    Corvane::ItemScript& item = RewardScene();
    // No frame is stepped before the next two checks, so both the grant and the interstitial must
    // happen inside this call. The five frames after it let the ad close, showing that the
    // dismissal does not grant a second time.
    item.Showrewarded();
    EXPECT_EQ(Stock(), 1) << "granted at once";
    EXPECT_EQ(mediation.displayedFullScreenAds(), std::vector<std::string>{"inter-unit"});
    Frames(5);
    EXPECT_TRUE(log.Contains("Interstitial dismissed"));
    EXPECT_EQ(Stock(), 1) << "and only once";
}

TEST_F(AdServicesTest, ARewardedAdThatCompletesGrantsTheItemRewardOnce) {
    WriteFile(dir / "remote.json", R"({"AdInter": true})");
    engine.LoadSceneNow(kBootScene);
    Frames(10);
    Corvane::ItemScript& item = RewardScene();
    Corvane::ItemScript::instance = &item;

    // The callback looks the item up through the static instance when it runs, which is why the
    // test sets that instance first. The stock is then read at each stage: 0 right after the call,
    // 0 after one frame with the ad up, 1 after four more, and still 1 five frames later.
    Ads_Manager::instance->ShowRewardedVideo([] {
        if (Corvane::ItemScript* rewarded = Corvane::ItemScript::instance.Get()) rewarded->GetRewardNow();
    });
    EXPECT_EQ(Stock(), 0) << "not before the ad is watched";
    Frames(1);
    EXPECT_EQ(Stock(), 0) << "on screen";
    Frames(4);
    EXPECT_EQ(Stock(), 1);
    EXPECT_EQ(mediation.displayedFullScreenAds(), std::vector<std::string>{"rewarded-unit"});
    EXPECT_TRUE(log.Contains("Rewarded ad received reward"));
    Frames(5);
    EXPECT_EQ(Stock(), 1);
}

TEST_F(AdServicesTest, TheMenusFreeCoinsButtonPaysItsHundredWithAnInterstitial) {
    WriteFile(dir / "remote.json", R"({"AdInter": true})");
    engine.LoadSceneNow(kBootScene);
    Frames(400); // through the splash into the menu
    ASSERT_EQ(engine.activeScene().name(), "MainMenu");
    // Read only once the menu is up and compared as a difference, so the check holds whatever
    // balance the player has by then.
    const int before = engine.store().GetInt("TotalCoins");
    engine::GameObject* button = engine.FindActive("Button_FreeCoins");
    ASSERT_NE(button, nullptr);

    ASSERT_TRUE(button->GetComponent<engine::Button>()->Click());
    Frames(10);

    EXPECT_EQ(engine.store().GetInt("TotalCoins"), before + 100);
    EXPECT_EQ(mediation.displayedFullScreenAds(), std::vector<std::string>{"inter-unit"});
}

} // namespace

namespace {

// The gameplay scene with its ads, as the scene list builds it once they are added.
class GameplayAdsTest : public AdServicesTest {
protected:
    // The order matters: the switches are written, the boot scene fetches them and starts the
    // networks, and only then is the gameplay scene loaded, so its ads find both ready. The last
    // frame lets the new scene run once.
    void LoadGameplayWithAds(const char* remote) {
        WriteFile(dir / "remote.json", remote);
        engine.scenes().Add("GamePlayWithAds", [](engine::Scene& scene) {
            BuildGamePlayScene(scene);
            // Without a GameCanvas in the scene no ads are built, and the tests that expect a
            // break would fail.
            if (auto* hud = scene.FindObjectOfType<Corvane::GameCanvas>(true)) BuildGameplayAds(scene, *hud);
        });
        engine.LoadSceneNow(kBootScene);
        Frames(10); // fetched, both networks up
        engine.LoadSceneNow("GamePlayWithAds");
        Frames(1);
    }
};

TEST_F(GameplayAdsTest, TheAdBreakShowsItsNoticeAndThenAnInterstitial) {
    LoadGameplayWithAds(R"({"AdInter": true, "GamePlayAdTime": 1})");
    engine::GameObject* notice = engine.FindActive("Panel_AdBreak");
    EXPECT_FALSE(notice);
    // With the frame stepped while loading this makes 56 frames, or 1.12 s, just past the
    // one-second GamePlayAdTime.
    Frames(55);
    notice = engine.FindActive("Panel_AdBreak");
    ASSERT_TRUE(notice);
    // Another 2.3 s takes the notice through its countdown to the ad. Waiting much longer could
    // run into the next break, whose notice would fail the last check.
    Frames(115);
    EXPECT_EQ(mediation.displayedFullScreenAds(), std::vector<std::string>{"inter-unit"});
    EXPECT_FALSE(engine.FindActive("Panel_AdBreak"));
}

TEST_F(GameplayAdsTest, OpeningThePauseMenuAsksForAnInterstitialByItsSwitch) {
    // A GamePlayAdTime of 600 s keeps the timed break out of the test, so the single interstitial
    // can only come from the pause menu. It is expected within SetActive itself, as no frame is
    // stepped.
    LoadGameplayWithAds(R"({"AdInter": true, "IsPauesAds": true, "GamePlayAdTime": 600})");
    auto* hud = engine.FindObjectOfType<Corvane::GameCanvas>(true);
    ASSERT_TRUE(hud && hud->Panel_Pause);
    hud->Panel_Pause->SetActive(true);
    EXPECT_EQ(mediation.displayedFullScreenAds(), std::vector<std::string>{"inter-unit"});
}

TEST_F(GameplayAdsTest, APauseMenuInterstitialLeavesTheGamePausedWhenItCloses) {
    LoadGameplayWithAds(R"({"AdInter": true, "IsPauesAds": true, "GamePlayAdTime": 600})");
    auto* hud = engine.FindObjectOfType<Corvane::GameCanvas>(true);
    Corvane::HeroPlayerScript* hero = Corvane::HeroPlayerScript::Instance.Get();
    ASSERT_TRUE(hud && hero);
    hud->Click_Pause();
    EXPECT_EQ(mediation.displayedFullScreenAds(), std::vector<std::string>{"inter-unit"});
    // The ad must be gone before the clock is sampled: the test is about what its closing does to
    // the time scale. If closing set the scale back to 1, the 1500 frames below would move the
    // clock and drain the vitals.
    Frames(5);
    ASSERT_TRUE(log.Contains("Interstitial dismissed"));

    const double clock = engine::Time::time();
    const float fullness = hero->Fullness;
    Frames(1500); // 30 s under the pause menu
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_DOUBLE_EQ(engine::Time::time(), clock) << "the game clock stands still";
    EXPECT_FLOAT_EQ(hero->Fullness, fullness) << "and the vitals do not drain";
    EXPECT_TRUE(hud->isPaused);
}

TEST_F(GameplayAdsTest, WithoutRemoteValuesTheGameplayScenesAdsStayQuiet) {
    // An empty object is a fetch that succeeds with no values, unlike the missing file, which logs
    // a warning. The log is cleared after loading so that only the 6 s of play are judged.
    LoadGameplayWithAds("{}");
    log.Clear();
    Frames(300);
    EXPECT_FALSE(engine.FindActive("Panel_AdBreak"));
    EXPECT_TRUE(mediation.displayedFullScreenAds().empty());
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Warning), 0);
}

} // namespace

namespace {

TEST_F(AdServicesTest, ABootSceneLoadedAgainKeepsTheRunsAdManagerAndItsSwitches) {
    WriteFile(dir / "remote.json", R"({"ShowOnlyTwoAdsPanal": true})");
    engine.LoadSceneNow(kBootScene);
    Frames(5);
    // Kept to compare identity: the second boot must leave these same two objects in charge, not
    // equal replacements. The switch defaults to false, so finding it still true also shows that
    // the fetched value survived.
    const Ads_Manager* first = Ads_Manager::instance.Get();
    const RemoteConfigurationSetting* switches = RemoteConfigurationSetting::instance.Get();
    engine.LoadScene(0);
    Frames(5);
    EXPECT_EQ(Ads_Manager::instance.Get(), first);
    EXPECT_EQ(RemoteConfigurationSetting::instance.Get(), switches);
    EXPECT_TRUE(RemoteConfigurationSetting::instance->ShowOnlyTwoAdsPanal) << "the copy did not take the menu's switch away";
    EXPECT_EQ(log.Count("Using remote configuration values."), 1) << "the copy never fetched";
}

} // namespace

namespace {

// The break notice counts the seconds down to its interstitial: 3, 2, 1.
TEST_F(GameplayAdsTest, TheBreakNoticeCountsDownToItsInterstitial) {
    LoadGameplayWithAds(R"({"AdInter": true, "GamePlayAdTime": 1})");
    engine::GameObject* countdown = nullptr;
    // Stepping one frame at a time pins the moment the countdown appears, so the samples below are
    // relative to it: 0.02 s reads 3, 0.82 s reads 2 and 1.82 s reads 1. The limit of 200 frames,
    // 4 s, ends the search if no break comes.
    for (int frame = 0; frame < 200 && !countdown; ++frame) {
        Frames(1);
        countdown = engine.FindActive("Text_AdBreakCountdown");
    }
    ASSERT_NE(countdown, nullptr);
    Frames(1);
    EXPECT_EQ(countdown->GetComponent<engine::Text>()->text, "3");
    Frames(40);
    EXPECT_EQ(countdown->GetComponent<engine::Text>()->text, "2");
    Frames(50);
    EXPECT_EQ(countdown->GetComponent<engine::Text>()->text, "1");
}

} // namespace

namespace {

// A panel the player is busy in, opened as the game opens it.
struct BusyPanelCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* what;
    const char* panel; // its object
    // The cases are built before any fixture exists, so the singletons must be looked up inside
    // the function when it is called, not captured.
    std::function<void()> open;
    std::function<void()> close = {}; // default: the panel hidden
};

class AdBreakHeldBackTest : public GameplayAdsTest, public ::testing::WithParamInterface<BusyPanelCase> {};

TEST_P(AdBreakHeldBackTest, NoBreakLandsWhileThePanelIsOpenAndTheNextComesOnceItCloses) {
    LoadGameplayWithAds(R"({"AdInter": true, "GamePlayAdTime": 1})");
    GetParam().open();
    engine::GameObject* panel = engine.FindActive(GetParam().panel);
    ASSERT_NE(panel, nullptr) << "opened";
    // That is 5 s against a one-second period, so several breaks would have landed at normal
    // speed.
    Frames(250); // breaks due, even at the level pause's slowed time
    EXPECT_FALSE(engine.FindActive("Panel_AdBreak")) << "no notice over " << GetParam().what;
    EXPECT_TRUE(mediation.displayedFullScreenAds().empty());

    // An empty std::function tests false and falls through to hiding the panel. The level pause
    // supplies its own close because it also changes the time scale, which the game's resume has
    // to undo.
    if (GetParam().close) GetParam().close();
    else panel->SetActive(false);
    // These 1.2 s cover a notice that appears at once as well as one a full period later. The
    // earlier one is still up, since the countdown reads 1 at 1.82 s.
    Frames(60);
    EXPECT_TRUE(engine.FindActive("Panel_AdBreak")) << "the countdown ran on: a break is due once it closes";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, AdBreakHeldBackTest,
    ::testing::Values(
        BusyPanelCase{"Shop", "Panel_Inventory",
                      [] { Corvane::GameCanvas::Instance->Show_Panel_SellerShop(); }},
        BusyPanelCase{"SellerTalk", "Panel_Speech",
                      [] { Corvane::SpeechManager::instance->Show_Speach("Welcome!", "Seller", nullptr); }},
        BusyPanelCase{"ToolPanel", "Panel_MechanicSelection",
                      [] { Corvane::MechanicSelectionManager::Instance->Toogle_Panel_MechanicSelection(); }},
        BusyPanelCase{"Map", "MapPanel", [] { Corvane::GameCanvas::Instance->ToogleMap(); }},
        BusyPanelCase{"LevelPause", "PausePanal", [] { UI_Manager::Instance->Pausefun(); },
                      [] { UI_Manager::Instance->ResumeFunction(); }},
        // as the success sequence shows it, 2.5 s after the last task
        BusyPanelCase{"LevelComplete", "SuccessPanal", [] { UI_Manager::Instance->SuccessPanal->SetActive(true); }}),
    [](const ::testing::TestParamInfo<BusyPanelCase>& info) { return std::string(info.param.what); });

TEST_F(GameplayAdsTest, TheBreakNoticeLeavesTheCrosshairAndTheScreenCentreClear) {
    LoadGameplayWithAds(R"({"AdInter": true, "GamePlayAdTime": 1})");
    engine::GameObject* notice = nullptr;
    for (int frame = 0; frame < 200 && !notice; ++frame) {
        Frames(1);
        notice = engine.FindActive("Panel_AdBreak");
    }
    ASSERT_NE(notice, nullptr);
    Frames(1); // laid out
    const engine::ScreenBox box = notice->GetComponent<engine::RectTransform>()->ScreenBounds();
    // An empty box would contain nothing and intersect nothing, so both checks below would pass
    // without proving anything.
    ASSERT_FALSE(box.empty());
    const glm::vec2 centre = glm::vec2(engine::Screen::width(), engine::Screen::height()) * 0.5f;
    EXPECT_FALSE(box.Contains(centre));
    const auto* crosshair = engine.FindObjectOfType<Corvane::GameCanvas>(true)->Crosshair->GetComponent<engine::RectTransform>();
    // Checked apart from the centre point because the crosshair has an extent: a notice could miss
    // the exact centre and still cover part of it.
    EXPECT_TRUE(box.Intersect(crosshair->ScreenBounds()).empty());
}

} // namespace
