/*
 * Drives the manager against the simulated mediation network and checks load retries, the time
 * scale, rewards, app-open follow-ups, banners, paid impressions, the offline notice and missing
 * ad units. A test usually creates the manager, sets its switches, starts mediation and then steps
 * frames, since load results and ad closings arrive on later frames. Switches are set before the
 * start, which decides from them what to load. Outcomes are read from the displayed units, the
 * request counts, the captured log and the manager's static flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // Eight request times give the seven gaps compared below. The loop has no time limit: it ends
    // only once the eighth request has been made.
    while (requests.size() < 8) {
        const int before = mediation.LoadRequests("inter");
        Frames(1);
        if (mediation.LoadRequests("inter") > before) requests.push_back(engine::Time::time());
    }
    // The delay is 2 to the power of the attempt, with the power held at 6: attempt 1 waits 2 s,
    // attempt 6 waits 64 s and attempt 7 waits 64 s again.
    const double delays[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t n = 0; n < 7; ++n) {
        const double gap = requests[n + 1] - requests[n]; // the failure comes back a frame after the request
        EXPECT_GE(gap, delays[n]) << "retry " << n + 1;
        // The 0.05 s margin is two and a half frames of 0.02 s, room for the frame on which the
        // failure returns and for the retry timer running out between two frames.
        EXPECT_LE(gap, delays[n] + 0.05) << "retry " << n + 1;
    }
    EXPECT_TRUE(log.Contains("Interstitial failed to load with error code: NoFill"));

    mediation.SetFillRate(1);
    // Just over the longest delay of 64 s, so the pending retry is certain to be sent; the two
    // frames after it let the filled load come back.
    Seconds(64.2f);
    Frames(2);
    EXPECT_EQ(ads->interstitialRetryAttempt, 0) << "a success starts again at 2 s";
}

struct FoundScaleCase {
    const char* what;
    float scale;
};

// Runs the interstitial and the rewarded test once for each time scale that an ad may find when it
// opens.
class FullScreenTimeScaleTest : public AdsFixture, public ::testing::WithParamInterface<FoundScaleCase> {};

TEST_P(FullScreenTimeScaleTest, AClosingInterstitialGivesBackTheTimeScaleItFoundAndReloads) {
    Ads_Manager& manager = Make();
    Switches().AdInter = true;
    StartMediation();
    engine::Time::SetTimeScale(GetParam().scale);
    manager.ShowInterstitial();
    // Set by the show call itself, before a frame has passed.
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
    Frames(3);
    EXPECT_EQ(mediation.displayedFullScreenAds(), std::vector<std::string>{"inter"});
    EXPECT_TRUE(log.Contains("Interstitial dismissed"));
    // Restoring a fixed 1 would pass for "play" but would set the game running behind the pause
    // menu, where the scale found was 0.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GetParam().scale) << GetParam().what;
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown) << "kept for the focus return the close brings";
    // One request from the start of mediation and one from the reload after the close.
    EXPECT_EQ(mediation.LoadRequests("inter"), 2);
    EXPECT_TRUE(manager.isDealayCompleteForInterAds()); // nothing stamped yet
}

TEST_P(FullScreenTimeScaleTest, AWatchedRewardedAdGrantsOnceAndGivesBackTheTimeScaleItFound) {
    Ads_Manager& manager = Make();
    StartMediation();
    // If a repeated start hooked up the reward handler again, one watched ad would grant twice and
    // the count below would be 2.
    StartMediation(); // a second fetch
    int grants = 0;
    engine::Time::SetTimeScale(GetParam().scale);
    manager.ShowRewardedVideo([&grants] { ++grants; });
    // The reward arrives with the ad's own events on later frames, not inside the show call.
    EXPECT_EQ(grants, 0);
    Frames(3);
    EXPECT_EQ(grants, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GetParam().scale) << GetParam().what;
    EXPECT_TRUE(log.Contains("Rewarded ad dismissed"));
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
}

INSTANTIATE_TEST_SUITE_P(Found, FullScreenTimeScaleTest,
                         ::testing::Values(FoundScaleCase{"play", 1}, FoundScaleCase{"the pause menu", 0},
                                           FoundScaleCase{"a level screen", 0.3f}));

// After a closed full-screen ad, each later slot is tested by itself: slot 3
// follows even with slot 2 off.
struct AfterAdSlotsCase {
    bool slot2;
    bool slot3;
    // Units expected to open, in order.
    std::vector<std::string> shown;
};

class AppOpenAfterAdTest : public AdsFixture, public ::testing::WithParamInterface<AfterAdSlotsCase> {};

TEST_P(AppOpenAfterAdTest, EachLaterSlotAnswersToItsOwnSwitch) {
    engine.LoadSceneNow("GamePlay");
    Ads_Manager& manager = Make();
    manager.isAdmobAppOpen = true;
    Switches().AdAppopen = Switches().AppOpenAd2 = Switches().AppOpenAd3 = true;
    Switches().InGameAppOpen = true;
    Switches().InGameAppOpen2 = GetParam().slot2;
    Switches().InGameAppOpen3 = GetParam().slot3;
    StartSecondNetwork();
    // With a slot still empty, a missing unit in the result could be blamed on its switch by
    // mistake, so the three are checked first.
    ASSERT_TRUE(manager.IsAppOpenAdAvailable() && manager.IsAppOpenAd2Available() && manager.IsAppOpenAd3Available());

    // This one call opens slot 1 and then whichever of slots 2 and 3 are switched on. No frame is
    // stepped before the comparison, so the ads are opened within the call. With slot 2 off and
    // slot 3 on, the result is admob-open-1, admob-open-3.
    manager.ShowAppOpenAd2();

    EXPECT_EQ(second.openedFullScreenAds(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, AppOpenAfterAdTest,
    ::testing::Values(AfterAdSlotsCase{false, false, {"admob-open-1"}},
                      AfterAdSlotsCase{true, false, {"admob-open-1", "admob-open-2"}},
                      AfterAdSlotsCase{false, true, {"admob-open-1", "admob-open-3"}},
                      AfterAdSlotsCase{true, true, {"admob-open-1", "admob-open-2", "admob-open-3"}}));

// A scene, the two competing switches and whether an app-open ad is expected once the interstitial
// closes.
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
    // These stay on in each case, so that only the menu and gameplay switches can change the
    // outcome.
    Switches().AdInter = Switches().AdAppopen = Switches().InGameAppOpen = true;
    Switches().IsMainMenuAppOpen = GetParam().menuSwitch;
    Switches().IsGamePlayAppOpen = GetParam().gameplaySwitch;
    StartMediation();
    manager.ShowInterstitial();
    // Long enough for the interstitial to be drawn and closed, and for the close to request the
    // app-open ad.
    Frames(3);
    EXPECT_EQ(log.Contains("Show AppOpen Ad"), GetParam().appOpenFollows);
    const std::vector<std::string> expected = GetParam().appOpenFollows ? std::vector<std::string>{"inter", "appopen"}
                                                                        : std::vector<std::string>{"inter"};
    EXPECT_EQ(mediation.displayedFullScreenAds(), expected);
}

// CutScene follows the menu switch just as MainMenu does, while GamePlay follows only its own:
// with the menu switch on and the gameplay switch off, no app-open ad comes there.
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
    // Compared without stepping a frame: the interstitial does not wait for the app-open ad to
    // close, it is only requested after it.
    EXPECT_EQ(mediation.displayedFullScreenAds(), (std::vector<std::string>{"appopen", "inter"}));
}

TEST_F(AdsFixture, AnInterstitialThatIsNotReadyReloadsAndFallsBackOnlyWithTheGlobalSwitches) {
    Ads_Manager& manager = Make();
    manager.isAdmobInter = true;
    Switches().AdInter = Switches().ConvterMaxAdToAdmobAd = true;
    mediation.SetFillRate(0);
    // The second network starts while it still fills, so it holds one interstitial before its rate
    // drops to 0; mediation, already at 0, never gets one.
    StartSecondNetwork();
    StartMediation();
    second.SetFillRate(0); // nothing more fills on either side
    log.Clear();

    manager.ShowInterstitial();
    EXPECT_TRUE(log.Contains("Interstitial is not loaded"));
    EXPECT_FALSE(log.Contains("KV >> Admob:iad:ShowCall")) << "no remote configuration instance";

    // The fallback switch was on for the first call too; what changes the result is that the
    // static instance now exists.
    RemoteConfigurationSetting::instance = remote;
    manager.ShowInterstitial();
    EXPECT_TRUE(log.Contains("KV >> Admob:iad:ShowCall"));
    EXPECT_EQ(second.openedFullScreenAds(), std::vector<std::string>{"admob-inter"});
}

TEST_F(AdsFixture, AnAdaptiveBannerOneSitsAtTheTopCentreAndBannerTwoNeverComes) {
    Ads_Manager& manager = Make();
    manager.isDoubleBannerBanner = true;
    // Differs from the expected position on purpose, to show that the adaptive banner ignores this
    // setting.
    manager._BannerPosition = sdk::MediationAdPosition::BottomCenter;
    Switches().AdBanner = Switches().AdBanner2 = Switches().AdBannerAdaptive = true;
    StartMediation();
    EXPECT_EQ(mediation.ViewPosition("banner-1"), sdk::MediationAdPosition::TopCenter);
    EXPECT_EQ(mediation.ViewParameter("banner-1", "adaptive_banner"), "true");
    // Both the manager's double-banner flag and the AdBanner2 switch are on, yet in adaptive mode
    // the second view is not even created.
    EXPECT_FALSE(mediation.IsViewCreated("banner-2"));
    manager.ShowSmallBanner();
    manager.ShowSmallBanner2();
    EXPECT_TRUE(mediation.IsViewVisible("banner-1"));
    EXPECT_FALSE(mediation.IsViewVisible("banner-2"));
    // Moving the banner later has no effect either; it stays at the top centre.
    manager.ResetBannerPos(sdk::MediationAdPosition::BottomLeft);
    EXPECT_EQ(mediation.ViewPosition("banner-1"), sdk::MediationAdPosition::TopCenter);
}

TEST_F(AdsFixture, EachBannersEventsActOnItsOwnLoadedFlagOnly) {
    Ads_Manager& manager = Make();
    manager.isDoubleBannerBanner = true;
    Switches().AdBanner = Switches().AdBanner2 = true;
    StartMediation();
    EXPECT_TRUE(manager.isBannerShowing);
    EXPECT_TRUE(manager.isBanner2Showing);
    EXPECT_EQ(mediation.ViewWidth("banner-1"), 300);
    EXPECT_EQ(log.Count("Banner ad loaded"), 2) << "one line per banner, not two each";

    // Banner 2 has already loaded, so only the new request for banner 1 meets the zero fill rate.
    mediation.SetFillRate(0);
    manager.LoadSmallBanner(); // banner 1 fails afterwards
    Frames(2);
    EXPECT_FALSE(manager.isBannerShowing);
    EXPECT_TRUE(manager.isBanner2Showing) << "banner 2 is still loaded";
    manager.ShowSmallBanner2();
    EXPECT_TRUE(log.Contains("Show Banner2"));
    EXPECT_TRUE(mediation.IsViewVisible("banner-2"));
    manager.ShowSmallBanner();
    // Contains matches a whole line here: "Show Banner2" is already in the log and would otherwise
    // satisfy this search.
    EXPECT_FALSE(log.Contains("Show Banner"));

    mediation.SetFillRate(1);
    manager.LoadSmallBanner();
    Frames(2);
    EXPECT_TRUE(manager.isBannerShowing);
    log.Clear();
    // The handlers are called directly with banner 2's unit. They are given the unit that raised
    // the event, and the empty log shows that these pass over one that is not their own.
    manager.OnBannerAdClickedEvent("banner-2", {}); // the other unit's click
    manager.OnBannerAdLoadedEvent("banner-2", {});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AdsFixture, APaidImpressionGoesToAnalyticsAndToAttribution) {
    Ads_Manager& manager = Make();
    Switches().AdMrec = true;
    StartMediation();
    manager.ShowMediumBanner();
    // The paid event follows the view becoming visible, so frames are needed after the show call.
    Frames(2);
    EXPECT_TRUE(mediation.IsViewVisible("mrec"));
    EXPECT_TRUE(log.Contains("Analytics event: ad_impression ad_platform=Lovin Mediation ad_source=Simulated "
                             "ad_unit_name=mrec ad_format=MREC value=0.001 currency=USD"));
    // Exactly one report, so the impression is not counted twice; the size is asserted because the
    // next line indexes the list.
    ASSERT_EQ(attribution.reports().size(), 1u);
    const sdk::AdRevenueReport& report = attribution.reports()[0];
    EXPECT_EQ(report.network, "Simulated");
    EXPECT_EQ(report.currency, "USD");
    EXPECT_DOUBLE_EQ(report.revenue, 0.001);
    EXPECT_EQ(report.parameters, (std::vector<std::pair<std::string, std::string>>{{"ad_unit", "mrec"}, {"ad_type", "MREC"}}));
}

TEST_F(AdsFixture, TheNoAdNoticeShowsForAFullSecondFromEachOfflineRequest) {
    Ads_Manager& manager = Make();
    engine::GameObject& notice = engine.CreateObject("NoAdLoaded");
    notice.SetActive(false);
    manager.NoAdLoaded = &notice;
    Offline();
    manager.ShowRewardedVideo([] {});
    EXPECT_TRUE(notice.activeSelf());
    // Timeline: shown at 0 s and again at 0.6 s. At 1.2 s the first second is over but the second
    // one runs until 1.6 s, so the notice must still be up; at 1.7 s it must be gone. A timer left
    // over from the first request would hide it at 1 s.
    Seconds(0.6f);
    manager.ShowRewardedVideo([] {});
    Seconds(0.6f);
    EXPECT_TRUE(notice.activeSelf()) << "the second request shows it for a full second again";
    Seconds(0.5f);
    EXPECT_FALSE(notice.activeSelf());
}

// The fixture has already loaded "Boot", the scene with build index 0, so no scene is loaded here.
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
    // The flag drops although nothing was shown, so returning to the boot scene later does not
    // bring the ad back.
    EXPECT_FALSE(Ads_Manager::firstOpen);
}

} // namespace

namespace {

// A deployment without an ad unit for a format: nothing is asked of the SDK,
// so nothing fails and nothing is retried; the manager says so once.
struct MissingUnitCase {
    // Pointers to members let one test body blank a different unit, and turn on a different
    // switch, for each format.
    std::string AdPlacements::*unit;
    bool RemoteConfigurationSetting::*onSwitch; // null: the format has none
    const char* format;
};

class MissingAdUnitTest : public AdsFixture, public ::testing::WithParamInterface<MissingUnitCase> {};

TEST_P(MissingAdUnitTest, AnEmptyUnitLoadsNothingAndSaysSoOnce) {
    // Blanked before Make(), because the manager takes its units from these settings when it is
    // created.
    AdPlacementsSettings().*GetParam().unit = "";
    Ads_Manager& manager = Make();
    if (GetParam().onSwitch) Switches().*GetParam().onSwitch = true;
    StartMediation();
    // Far beyond the longest retry delay of 64 s, so a retry loop would have had time to show
    // itself.
    Seconds(300);
    manager.LoadInterstitial();
    manager.LoadRewardedVideo();
    manager.LoadAppOpen();
    StartMediation(); // a second fetch
    Seconds(10);

    EXPECT_EQ(mediation.LoadRequests(""), 0);
    // Still one line after two starts and the direct load calls, so the notice is remembered per
    // format and not repeated with each attempt.
    EXPECT_EQ(log.Count("Ads_Manager: no ad unit is set for the " + std::string(GetParam().format) + "; it is not loaded"),
              1);
    EXPECT_FALSE(log.ContainsSubstring("failed to load"));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, MissingAdUnitTest,
    ::testing::Values(MissingUnitCase{&AdPlacements::LovinRewarded, nullptr, "rewarded ad"},
                      MissingUnitCase{&AdPlacements::LovinInterstitial, &RemoteConfigurationSetting::AdInter,
                                      "interstitial"},
                      MissingUnitCase{&AdPlacements::LovinAppOpen, &RemoteConfigurationSetting::AdAppopen,
                                      "app-open ad"},
                      MissingUnitCase{&AdPlacements::LovinBanner, &RemoteConfigurationSetting::AdBanner, "banner"},
                      MissingUnitCase{&AdPlacements::LovinMRec, &RemoteConfigurationSetting::AdMrec,
                                      "medium rectangle"}));

} // namespace
