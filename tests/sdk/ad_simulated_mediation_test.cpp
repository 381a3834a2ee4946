/*
 * Drives a simulated ad service frame by frame and compares the events it raises with an expected
 * sequence. The fixture turns events into short strings in one shared list, so a test checks both
 * which events came and in what order. A call such as a load or a show only starts the work, and
 * its events arrive in a later engine.Step, so the tests step once after a request before they
 * look. Loads succeed only after start-up has been delivered, which is what Started() is for.
 */
#include "sdk/ad_simulated_mediation.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace {

class SimulatedMediationTest : public ::testing::Test {
protected:
    // The handlers capture this and append to events, which exists by now because members are
    // built before the constructor body runs. Only the interstitial load events and the rewarded
    // show events are recorded, so a rewarded load leaves no entry in the list.
    SimulatedMediationTest() {
        sdk.interstitialEvents.loaded += [this](const std::string& unit, const sdk::MediationAdInfo& info) {
            events.push_back("loaded " + unit + " " + info.adFormat);
        };
        sdk.interstitialEvents.loadFailed += [this](const std::string& unit, const sdk::MediationErrorInfo& error) {
            events.push_back("failed " + unit + " " + std::string(sdk::MediationErrorCodeName(error.code)));
        };
        sdk.rewardedEvents.displayed += [this](const std::string& unit, const sdk::MediationAdInfo&) {
            events.push_back("displayed " + unit);
        };
        sdk.rewardedEvents.revenuePaid += [this](const std::string&, const sdk::MediationAdInfo& info) {
            events.push_back("paid " + info.networkName);
        };
        sdk.rewardedEvents.rewardReceived += [this](const std::string&, const sdk::MediationReward&,
                                                    const sdk::MediationAdInfo&) { events.push_back("reward"); };
        sdk.rewardedEvents.hidden += [this](const std::string&, const sdk::MediationAdInfo&) { events.push_back("hidden"); };
        sdk.rewardedEvents.displayFailed += [this](const std::string&, const sdk::MediationErrorInfo& error,
                                                   const sdk::MediationAdInfo&) {
            events.push_back("display failed " + std::string(sdk::MediationErrorCodeName(error.code)));
        };
    }
    // The step is part of starting: without it the initialisation is still queued.
    void Started() {
        sdk.InitializeSdk();
        engine.Step(0.02f);
    }

    engine::CapturingLogSink log;
    // Declared before sdk, so the engine is built first and destroyed after it.
    engine::Engine engine;
    // A fillRate of 1 makes these loads succeed whatever the seed, and holdSeconds of 0 lets a
    // shown ad close on the step after the one that displayed it.
    sdk::SimulatedMediation sdk{{.fillRate = 1, .seed = 3, .revenue = 0.002, .networkName = "Sim", .holdSeconds = 0}};
    std::vector<std::string> events;
};

TEST_F(SimulatedMediationTest, EventsComeOnALaterFrameNeverInsideTheCall) {
    bool initialised = false;
    sdk.initialized += [&] { initialised = true; };
    sdk.InitializeSdk();
    EXPECT_FALSE(initialised);
    engine.Step(0.02f);
    EXPECT_TRUE(initialised);

    sdk.LoadInterstitial("inter");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sdk.IsInterstitialReady("inter"));
    engine.Step(0.02f);
    EXPECT_EQ(events, std::vector<std::string>{"loaded inter INTER"});
    EXPECT_TRUE(sdk.IsInterstitialReady("inter"));
}

TEST_F(SimulatedMediationTest, LoadsFailBeforeStartOfflineAndForAnEmptyUnit) {
    // Sent before InitializeSdk and delivered by its own step, so its failure is first in the list
    // and is not retried once the service has started.
    sdk.LoadInterstitial("inter");
    engine.Step(0.02f);
    Started();
    // This request is made while still online, so its failure is about the unit alone. The
    // recorded text has two spaces, as the empty name stands between them.
    sdk.LoadInterstitial("");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    sdk.LoadInterstitial("other");
    engine.Step(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"failed inter NotInitialized", "failed  InvalidAdUnit",
                                                "failed other NoNetwork"}));
}

TEST_F(SimulatedMediationTest, TheSameSeedGivesTheSameFillsAndTheRateIsKept) {
    // Builds a fresh service for each seed and returns one character per load, '1' for a fill and
    // '0' for a failure, so two runs can be compared as strings.
    auto fills = [this](std::uint32_t seed) {
        sdk::SimulatedMediation other({.fillRate = 0.5, .seed = seed, .revenue = 0.001, .networkName = {}});
        other.InitializeSdk();
        engine.Step(0.02f);
        std::string pattern;
        other.interstitialEvents.loaded += [&](const std::string&, const sdk::MediationAdInfo&) { pattern += '1'; };
        other.interstitialEvents.loadFailed += [&](const std::string&, const sdk::MediationErrorInfo&) { pattern += '0'; };
        for (int n = 0; n < 200; ++n) {
            other.LoadInterstitial("unit" + std::to_string(n));
            engine.Step(0.02f);
        }
        return pattern;
    };
    const std::string first = fills(11);
    EXPECT_EQ(first, fills(11));
    EXPECT_NE(first, fills(12));
    const auto filled = std::count(first.begin(), first.end(), '1');
    // At a rate of 0.5, 200 loads should give about 100 fills with a standard deviation near 7, so
    // 70 and 130 lie more than four deviations away. The seed is fixed, so the count does not vary
    // between runs.
    EXPECT_GT(filled, 70);
    EXPECT_LT(filled, 130);
}

TEST_F(SimulatedMediationTest, AShownRewardedAdPaysThenRewardsAndClosesOnceAndCannotBeShownAgain) {
    Started();
    sdk.LoadRewardedAd("rw");
    engine.Step(0.02f);
    sdk.ShowRewardedAd("rw");
    // The ad is used up by the call itself, before the step that reports it as displayed.
    EXPECT_FALSE(sdk.IsRewardedAdReady("rw"));
    engine.Step(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed rw", "paid Sim"}));
    engine.Step(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed rw", "paid Sim", "reward", "hidden"}));
    // There was no new load, so this show fails, and the list of displayed ads below still holds a
    // single entry.
    sdk.ShowRewardedAd("rw");
    engine.Step(0.02f);
    EXPECT_EQ(events.back(), "display failed AdDisplayFailed");
    EXPECT_EQ(sdk.displayedFullScreenAds(), std::vector<std::string>{"rw"});
}

TEST_F(SimulatedMediationTest, ABannerPaysOnceWhenShownAfterItLoaded) {
    int paid = 0;
    sdk.bannerEvents.revenuePaid += [&](const std::string&, const sdk::MediationAdInfo&) { ++paid; };
    Started();
    sdk.CreateBanner("b", sdk::MediationAdPosition::BottomCenter);
    engine.Step(0.02f);
    EXPECT_FALSE(sdk.IsViewVisible("b"));
    // The load alone has neither shown the banner nor paid. Showing, hiding and showing again
    // within one frame must still count as one payment.
    sdk.ShowBanner("b");
    sdk.HideBanner("b");
    sdk.ShowBanner("b");
    engine.Step(0.02f);
    EXPECT_TRUE(sdk.IsViewVisible("b"));
    EXPECT_EQ(paid, 1);
}

TEST(SimulatedMediationLifetimeTest, EventsOfAGoneSdkAreDropped) {
    engine::Engine engine;
    bool heard = false;
    {
        sdk::SimulatedMediation sdk;
        sdk.initialized += [&] { heard = true; };
        // The start-up event is queued on the engine, and the service is destroyed before the step
        // that would deliver it. The handler must then not run.
        sdk.InitializeSdk();
    }
    engine.Step(0.02f);
    EXPECT_FALSE(heard);
}

} // namespace
