/*
 * Steps a gameplay scene through simulated seconds and checks when the timed ad break runs: a
 * countdown, then a notice panel, then an interstitial a little over two seconds later. MakeBreak
 * builds the scene, the loaded ad and the panels. The tests then change the remote switches, the
 * reachability or the blocking panel in mid-run and read the timer, isAd, the notice and the
 * number of ads shown. Timing checks sit just before and just after the expected moment, such as
 * 29.9 and 30.1 seconds, so an early or late break fails.
 */
#include "game/ads/ad_check.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/ads/ads_fixture.h"

namespace {

using ads_test::AdsFixture;

class AdCheckTest : public AdsFixture {
protected:
    // The break in the gameplay scene, with the manager started and the
    // interstitial loaded and switched on.
    adCheck& MakeBreak(float gamePlayAdTime, bool work = true) {
        engine.LoadSceneNow("GamePlay");
        Make();
        Switches().AdInter = true;
        Switches().GamePlayAdTime = gamePlayAdTime;
        RemoteConfigurationSetting::instance = remote;
        StartMediation();
        engine::GameObject& object = engine.CreateObject("AdBreak");
        adCheck& made = object.AddComponent<adCheck>();
        notice = &engine.CreateObject("Panel_AdBreak");
        notice->SetActive(false);
        made.panel = notice;
        blocker = &engine.CreateObject("Panel_Pause");
        blocker->SetActive(false);
        // The null entry gives the break a list with an empty slot next to a real panel.
        made.checkPanel = {blocker, nullptr};
        made.work = work;
        return made;
    }
    // A running total for the test, not the ads now on screen: it stays at 1 long after an ad was
    // shown.
    int Interstitials() const { return static_cast<int>(mediation.displayedFullScreenAds().size()); }

    engine::Ref<engine::GameObject> notice;
    engine::Ref<engine::GameObject> blocker;
};

TEST_F(AdCheckTest, TheCountdownIsFrozenWhileNotWorkingAndABreakLeadsToAnInterstitial) {
    adCheck& adBreak = MakeBreak(1, false);
    Seconds(5);
    EXPECT_FALSE(adBreak.isAd) << "frozen while not working";
    EXPECT_FLOAT_EQ(adBreak.timer, 1);
    adBreak.work = true;
    Seconds(1.02f);
    EXPECT_TRUE(adBreak.isAd);
    Frames(1);
    EXPECT_TRUE(notice->activeSelf());
    Seconds(2.1f);
    EXPECT_EQ(Interstitials(), 0);
    Seconds(0.2f);
    EXPECT_EQ(Interstitials(), 1);
}

// A break time of 0 or less, or not finite (no fetch yet, or a bad remote
// value), is no break at all, not an interstitial every 2.2 s.
class NoBreakTimeTest : public AdCheckTest, public ::testing::WithParamInterface<float> {};

TEST_P(NoBreakTimeTest, NoBreakComesUntilAFetchGivesABreakTime) {
    adCheck& adBreak = MakeBreak(GetParam());
    Seconds(30);
    EXPECT_FALSE(adBreak.isAd);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(Interstitials(), 0);

    Switches().GamePlayAdTime = 20; // a later fetch
    Seconds(19.9f);
    EXPECT_FALSE(adBreak.isAd);
    Seconds(0.2f);
    EXPECT_TRUE(adBreak.isAd);
    Seconds(2.4f);
    EXPECT_EQ(Interstitials(), 1);

    Switches().GamePlayAdTime = GetParam(); // and one that takes it away again
    // The last break restarted the countdown from 20, so 60 seconds would be enough for further
    // breaks. The total staying at 1 shows that a countdown already running is dropped too.
    Seconds(60);
    EXPECT_EQ(Interstitials(), 1);
}

// NaN and infinity are here because a plain "zero or less" test is false for both.
INSTANTIATE_TEST_SUITE_P(BreakTimes, NoBreakTimeTest,
                         ::testing::Values(0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(),
                                           std::numeric_limits<float>::infinity()));

TEST_F(AdCheckTest, TheCountdownComesFromTheRemoteBreakTimeAndStartsAgainAfterEachBreak) {
    adCheck& adBreak = MakeBreak(30);
    EXPECT_FLOAT_EQ(adBreak.timer, 30);
    Seconds(29.9f);
    EXPECT_FALSE(adBreak.isAd);
    Seconds(0.2f);
    EXPECT_TRUE(adBreak.isAd);
    Seconds(2.4f);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_FALSE(adBreak.isAd);
    // 32.5 seconds have passed and the break ended at about 32.3, so the new countdown has already
    // lost a fraction of a second; the tolerance covers that.
    EXPECT_NEAR(adBreak.timer, 30, 0.35f) << "counting down again since the break ended";
}

TEST_F(AdCheckTest, OfflineTheFirstBreakIsAMinuteAwayAndABreakEndingOfflineSetsFiftySeconds) {
    Offline();
    adCheck& adBreak = MakeBreak(30);
    EXPECT_FLOAT_EQ(adBreak.timer, 60);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Nearly run out, so the first frame ends the countdown and the second has the notice up,
    // without waiting a minute.
    adBreak.timer = 0.01f;
    Frames(2);
    ASSERT_TRUE(notice->activeSelf());
    Offline();
    Seconds(2.4f);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_NEAR(adBreak.timer, 50, 0.3f) << "counting down from 50 since";
}

TEST_F(AdCheckTest, ACountdownThatRunsOutOfflineStallsUntilAdCheckIsCalledOnline) {
    adCheck& adBreak = MakeBreak(1);
    Offline();
    Seconds(5);
    EXPECT_TRUE(adBreak.isAd);
    EXPECT_FALSE(notice->activeSelf());
    adBreak.AdCheck();
    Frames(2);
    EXPECT_FALSE(notice->activeSelf()) << "still offline";

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    adBreak.AdCheck();
    Frames(2);
    EXPECT_TRUE(notice->activeSelf());
}

TEST_F(AdCheckTest, AnOpenBlockingPanelSkipsTheBreakAndStartsAFullCountdown) {
    adCheck& adBreak = MakeBreak(10);
    blocker->SetActive(true);
    Seconds(10.1f);
    EXPECT_FALSE(adBreak.isAd);
    EXPECT_NEAR(adBreak.timer, 10, 0.15f);
    Seconds(3);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(Interstitials(), 0);
}

TEST_F(AdCheckTest, WithTheInterstitialSwitchedOffNoNoticeIsShown) {
    adCheck& adBreak = MakeBreak(1);
    // Switched off only after MakeBreak has loaded the interstitial, so a missing ad is not what
    // keeps the notice away.
    Switches().AdInter = false;
    Seconds(5.1f);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_FALSE(adBreak.isAd);
}

} // namespace
