#include <gtest/gtest.h>

#include "engine/scene_manager.h"
#include "engine/time.h"
#include "tests/game/ads/ads_fixture.h"

namespace {

using ads_test::AdsFixture;

TEST_F(AdsFixture, FailedInterstitialLoadsAreRetriedAfterDoublingDelaysUpToAMinuteAndAQuarter) {
    Make();
    Switches().AdInter = true;
    mediation.SetFillRate(0);
    ads->InitializeMaxlovin();
    // When each load request was made, frame by frame.
    std::vector<double> requests;
    while (requests.size() < 8) {
        const int before = mediation.LoadRequests("inter");
        Frames(1);
        if (mediation.LoadRequests("inter") > before) requests.push_back(engine::Time::time());
    }
    const double delays[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t n = 0; n < 7; ++n) {
        const double gap = requests[n + 1] - requests[n]; // the failure comes back a frame after the request
        EXPECT_GE(gap, delays[n]) << "retry " << n + 1;
        EXPECT_LE(gap, delays[n] + 0.05) << "retry " << n + 1;
    }
    EXPECT_TRUE(log.Contains("Interstitial failed to load with error code: NoFill"));

    mediation.SetFillRate(1);
    Seconds(64.2f);
    Frames(2);
    EXPECT_EQ(ads->interstitialRetryAttempt, 0) << "a success starts again at 2 s";
}

TEST_F(AdsFixture, AClosingInterstitialRestoresTheTimeScaleAndReloads) {
    Ads_Manager& manager = Make();
    Switches().AdInter = true;
    StartMediation();
    engine::Time::SetTimeScale(0); // the panel that asked had paused the game
    manager.ShowInterstitial();
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
    Frames(3);
    EXPECT_EQ(mediation.displayedFullScreenAds(), std::vector<std::string>{"inter"});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown);
    EXPECT_EQ(mediation.LoadRequests("inter"), 2);
    EXPECT_TRUE(manager.isDealayCompleteForInterAds()); // nothing stamped yet
}

struct CloseCase {
    const char* scene;
    bool menuSwitch;
    bool gameplaySwitch;
    bool appOpenFollows;
};

class InterstitialCloseTest : public AdsFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(InterstitialCloseTest, TheSceneDecidesWhichSwitchPutsAnAppOpenAdAfterTheInterstitial) {
    engine.LoadSceneNow(GetParam().scene);
    Ads_Manager& manager = Make();
    Switches().AdInter = Switches().AdAppopen = Switches().InGameAppOpen = true;
    Switches().IsMainMenuAppOpen = GetParam().menuSwitch;
    Switches().IsGamePlayAppOpen = GetParam().gameplaySwitch;
    StartMediation();
    manager.ShowInterstitial();
    Frames(3);
    EXPECT_EQ(log.Contains("Show AppOpen Ad"), GetParam().appOpenFollows);
    const std::vector<std::string> expected = GetParam().appOpenFollows ? std::vector<std::string>{"inter", "appopen"}
                                                                        : std::vector<std::string>{"inter"};
    EXPECT_EQ(mediation.displayedFullScreenAds(), expected);
}

INSTANTIATE_TEST_SUITE_P(Scenes, InterstitialCloseTest,
                         ::testing::Values(CloseCase{"CutScene", true, false, true}, CloseCase{"CutScene", false, true, false},
                                           CloseCase{"MainMenu", true, false, true}, CloseCase{"GamePlay", true, false, false},
                                           CloseCase{"GamePlay", false, true, true}));

TEST_F(AdsFixture, WithAnAppOpenAdBeforeTheInterstitialBothShowsAreRequestedInOneStep) {
    engine.LoadSceneNow("GamePlay");
    Ads_Manager& manager = Make();
    Switches().AdInter = Switches().AdAppopen = Switches().OpenAdBeforeInter = true;
    StartMediation();
    manager.ShowInterstitial();
    EXPECT_EQ(mediation.displayedFullScreenAds(), (std::vector<std::string>{"appopen", "inter"}));
}

TEST_F(AdsFixture, AnInterstitialThatIsNotReadyReloadsAndFallsBackOnlyWithTheGlobalSwitches) {
    Ads_Manager& manager = Make();
    manager.isAdmobInter = true;
    Switches().AdInter = Switches().ConvterMaxAdToAdmobAd = true;
    mediation.SetFillRate(0);
    StartSecondNetwork();
    StartMediation();
    second.SetFillRate(0); // nothing more fills on either side
    log.Clear();

    manager.ShowInterstitial();
    EXPECT_TRUE(log.Contains("Interstitial is not loaded"));
    EXPECT_FALSE(log.Contains("KV >> Admob:iad:ShowCall")) << "no remote configuration instance";

    RemoteConfigurationSetting::instance = remote;
    manager.ShowInterstitial();
    EXPECT_TRUE(log.Contains("KV >> Admob:iad:ShowCall"));
    EXPECT_EQ(second.openedFullScreenAds(), std::vector<std::string>{"admob-inter"});
}

TEST_F(AdsFixture, AnAdaptiveBannerOneSitsAtTheTopCentreAndBannerTwoNeverComes) {
    Ads_Manager& manager = Make();
    manager.isDoubleBannerBanner = true;
    manager._BannerPosition = sdk::MediationAdPosition::BottomCenter;
    Switches().AdBanner = Switches().AdBanner2 = Switches().AdBannerAdaptive = true;
    StartMediation();
    EXPECT_EQ(mediation.ViewPosition("banner-1"), sdk::MediationAdPosition::TopCenter);
    EXPECT_EQ(mediation.ViewParameter("banner-1", "adaptive_banner"), "true");
    EXPECT_FALSE(mediation.IsViewCreated("banner-2"));
    manager.ShowSmallBanner();
    manager.ShowSmallBanner2();
    EXPECT_TRUE(mediation.IsViewVisible("banner-1"));
    EXPECT_FALSE(mediation.IsViewVisible("banner-2"));
    manager.ResetBannerPos(sdk::MediationAdPosition::BottomLeft);
    EXPECT_EQ(mediation.ViewPosition("banner-1"), sdk::MediationAdPosition::TopCenter);
}

TEST_F(AdsFixture, EveryBannerEventSetsOrClearsBothLoadedFlags) {
    Ads_Manager& manager = Make();
    manager.isDoubleBannerBanner = true;
    Switches().AdBanner = Switches().AdBanner2 = true;
    StartMediation();
    EXPECT_TRUE(manager.isBannerShowing);
    EXPECT_TRUE(manager.isBanner2Showing);
    EXPECT_EQ(mediation.ViewWidth("banner-1"), 300);

    mediation.SetFillRate(0);
    manager.LoadSmallBanner(); // banner 1 fails afterwards
    Frames(2);
    EXPECT_FALSE(manager.isBannerShowing);
    EXPECT_FALSE(manager.isBanner2Showing);
    manager.ShowSmallBanner2();
    EXPECT_FALSE(log.Contains("Show Banner2"));
}

TEST_F(AdsFixture, APaidImpressionGoesToAnalyticsAndToAttribution) {
    Ads_Manager& manager = Make();
    Switches().AdMrec = true;
    StartMediation();
    manager.ShowMediumBanner();
    Frames(2);
    EXPECT_TRUE(mediation.IsViewVisible("mrec"));
    EXPECT_TRUE(log.Contains("Analytics event: ad_impression ad_platform=Lovin Mediation ad_source=Simulated "
                             "ad_unit_name=mrec ad_format=MREC value=0.001 currency=USD"));
    ASSERT_EQ(attribution.reports().size(), 1u);
    const sdk::AdRevenueReport& report = attribution.reports()[0];
    EXPECT_EQ(report.network, "Simulated");
    EXPECT_EQ(report.currency, "USD");
    EXPECT_DOUBLE_EQ(report.revenue, 0.001);
    EXPECT_EQ(report.parameters, (std::vector<std::pair<std::string, std::string>>{{"ad_unit", "mrec"}, {"ad_type", "MREC"}}));
}

TEST_F(AdsFixture, ARewardedAdGrantsItsCallbackOnceWhenWatched) {
    Ads_Manager& manager = Make();
    StartMediation();
    StartMediation(); // a second fetch
    int grants = 0;
    engine::Time::SetTimeScale(0);
    manager.ShowRewardedVideo([&grants] { ++grants; });
    EXPECT_EQ(grants, 0);
    Frames(3);
    EXPECT_EQ(grants, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(log.Contains("Rewarded ad dismissed"));
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
}

TEST_F(AdsFixture, TheNoAdNoticeShowsForAFullSecondFromEachOfflineRequest) {
    Ads_Manager& manager = Make();
    engine::GameObject& notice = engine.CreateObject("NoAdLoaded");
    notice.SetActive(false);
    manager.NoAdLoaded = &notice;
    Offline();
    manager.ShowRewardedVideo([] {});
    EXPECT_TRUE(notice.activeSelf());
    Seconds(0.6f);
    manager.ShowRewardedVideo([] {});
    Seconds(0.6f);
    EXPECT_TRUE(notice.activeSelf()) << "the second request shows it for a full second again";
    Seconds(0.5f);
    EXPECT_FALSE(notice.activeSelf());
}

TEST_F(AdsFixture, TheFirstAppOpenAdShowsOnlyInTheBootScene) {
    Make();
    Switches().AdAppopen = Switches().FirstAppOpen = true;
    StartMediation();
    EXPECT_TRUE(log.Contains("Showing AppOpen On First Scene"));
    EXPECT_EQ(mediation.displayedFullScreenAds(), std::vector<std::string>{"appopen"});
    EXPECT_FALSE(Ads_Manager::firstOpen);
}

TEST_F(AdsFixture, TheFirstAppOpenAdLoadedInAnotherSceneIsNotShownAndItsChanceIsUsedUp) {
    engine.LoadSceneNow("MainMenu");
    Make();
    Switches().AdAppopen = Switches().FirstAppOpen = true;
    StartMediation();
    EXPECT_TRUE(log.Contains("Not First Scene -> AppOpen Will Not Show"));
    EXPECT_TRUE(mediation.displayedFullScreenAds().empty());
    EXPECT_FALSE(Ads_Manager::firstOpen);
}

} // namespace
