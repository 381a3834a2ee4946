/*
 * Exercises a second simulated ad network, whose loads hand back ad objects that carry their own
 * events, and the reading of the settings that drive such simulations. Answers arrive through
 * callbacks during a later engine.Step, so start-up, loading and showing are each followed by a
 * step before the result is checked. Revenue goes in as a plain amount and comes out in the paid
 * event as integer micros. The settings tests need no engine, since reading returns its result
 * directly.
 */
#include "sdk/ad_simulated_second_network.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "sdk/ad_settings.h"

namespace {

class SimulatedSecondNetworkTest : public ::testing::Test {
protected:
    // Start-up is complete only after the step, and a load made before it fails.
    void Started() {
        network.Initialize([](const sdk::AdapterStatusMap&) {});
        engine.Step(0.02f);
    }
    // Returns the loaded ad, or null when the load failed. The callback writes to locals by
    // reference, so the step has to happen in here, while they still exist. The error is
    // overwritten on success too, which clears one left by an earlier call.
    std::shared_ptr<sdk::FullScreenAd> Load(const std::string& unit, std::optional<sdk::AdError>* error = nullptr) {
        std::shared_ptr<sdk::FullScreenAd> loaded;
        network.LoadInterstitialAd(unit, {}, [&](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> e) {
            loaded = std::move(ad);
            if (error) *error = e;
        });
        engine.Step(0.02f);
        return loaded;
    }

    engine::CapturingLogSink log;
    engine::Engine engine;
    sdk::SimulatedSecondNetwork network{{.fillRate = 1, .seed = 5, .revenue = 0.0025, .networkName = {}, .holdSeconds = 0}};
};

TEST_F(SimulatedSecondNetworkTest, StartUpReportsItsOwnAdapterReadyOnALaterFrame) {
    sdk::AdapterStatusMap reported;
    network.Initialize([&](const sdk::AdapterStatusMap& adapters) { reported = adapters; });
    // The map is filled by the callback, so an empty one here shows that Initialize did not answer
    // inside the call.
    EXPECT_TRUE(reported.empty());
    engine.Step(0.02f);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].first.find("MobileAds"), std::string::npos);
    EXPECT_EQ(reported[0].second.initializationState, sdk::AdapterState::Ready);
}

TEST_F(SimulatedSecondNetworkTest, ALoadBeforeStartUpFailsAndOneAfterGivesAnAdThatShowsOnce) {
    std::optional<sdk::AdError> error;
    EXPECT_FALSE(Load("inter", &error));
    ASSERT_TRUE(error);
    Started();
    std::shared_ptr<sdk::FullScreenAd> ad = Load("inter", &error);
    ASSERT_TRUE(ad);
    EXPECT_FALSE(error);

    std::vector<std::string> events;
    // Events belong to the ad object, so the handlers can be attached after the load but must be
    // in place before Show.
    ad->events.opened += [&] { events.push_back("opened"); };
    ad->events.impressionRecorded += [&] { events.push_back("impression"); };
    ad->events.paid += [&](const sdk::AdValue& value) {
        events.push_back("paid " + value.currencyCode + " " + std::to_string(value.value));
    };
    ad->events.closed += [&] { events.push_back("closed"); };
    ad->events.failedToShow += [&](const sdk::AdError&) { events.push_back("failed"); };
    EXPECT_TRUE(ad->CanShowAd());
    ad->Show();
    // The ad counts as used from the call to Show, not from the opened event a frame later.
    EXPECT_FALSE(ad->CanShowAd());
    engine.Step(0.02f);
    engine.Step(0.02f);
    // A second Show on the same object ends in failedToShow. It adds no second impression or
    // payment, and the network still lists one opened ad.
    ad->Show();
    engine.Step(0.02f);
    // The paid value is in micros: 0.0025 times 1,000,000 is 2500.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid USD 2500", "closed", "failed"}));
    EXPECT_EQ(network.openedFullScreenAds(), std::vector<std::string>{"inter"});
}

TEST_F(SimulatedSecondNetworkTest, AHiddenBannerViewLoadsWithoutAnImpressionUntilShown) {
    Started();
    std::shared_ptr<sdk::BannerView> view = network.CreateBannerView("b", sdk::StandardAdSize(sdk::AdSizeKind::Banner),
                                                                     sdk::AdPosition::Bottom);
    int impressions = 0;
    bool loaded = false;
    view->loaded += [&] { loaded = true; };
    view->impressionRecorded += [&] { ++impressions; };
    view->LoadAd({});
    // Hidden before the load is delivered, so the view finishes loading while invisible. The
    // impression waits for Show and then comes once.
    view->Hide();
    engine.Step(0.02f);
    engine.Step(0.02f);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(impressions, 0);
    EXPECT_FALSE(network.bannerViews()[0]->visible());
    view->Show();
    engine.Step(0.02f);
    EXPECT_EQ(impressions, 1);
    EXPECT_TRUE(network.bannerViews()[0]->visible());
    view->Destroy();
    EXPECT_FALSE(network.bannerViews()[0]->visible());
}

// Paid values are int64 micros: a revenue beyond them is the largest value,
// never the undefined conversion that read as a huge loss.
TEST_F(SimulatedSecondNetworkTest, AnExtremeRevenueIsPaidAsTheLargestValue) {
    // In micros 9.3e12 becomes 9.3e18, just above the int64 maximum of about 9.22e18, so it tests
    // the edge of the range. The other two lie far beyond it, infinity having no integer value at
    // all.
    for (const double revenue : {1e300, 9.3e12, std::numeric_limits<double>::infinity()}) {
        sdk::SimulatedSecondNetwork rich{{.fillRate = 1, .seed = 5, .revenue = revenue, .networkName = {}}};
        rich.Initialize([](const sdk::AdapterStatusMap&) {});
        engine.Step(0.02f);
        std::shared_ptr<sdk::FullScreenAd> ad;
        rich.LoadInterstitialAd("inter", {}, [&](std::shared_ptr<sdk::FullScreenAd> loaded, std::optional<sdk::AdError>) {
            ad = std::move(loaded);
        });
        engine.Step(0.02f);
        ASSERT_TRUE(ad);
        // Starting from 0 means that a paid event that never came fails the check as well.
        std::int64_t paid = 0;
        ad->events.paid += [&](const sdk::AdValue& value) { paid = value.value; };
        ad->Show();
        engine.Step(0.02f);
        EXPECT_EQ(paid, std::numeric_limits<std::int64_t>::max()) << revenue;
    }
}

TEST(AdSettingsTest, KeysThatAreMissingOrOfTheWrongTypeKeepTheirDefaults) {
    // Each key is judged by itself: 1.5 is a number and is cut to 1, the text "much" leaves the
    // default revenue of 0.01, and the valid seed and name are still taken.
    const sdk::SimulatedAdSettings read = sdk::SimulatedAdSettingsFromJson(
        nlohmann::json::parse(R"({"fillRate": 1.5, "seed": 42, "revenue": "much", "networkName": "Net"})"),
        {.fillRate = 0.5, .seed = 1, .revenue = 0.01, .networkName = {}});
    EXPECT_DOUBLE_EQ(read.fillRate, 1) << "kept within 0..1";
    EXPECT_EQ(read.seed, 42u);
    EXPECT_DOUBLE_EQ(read.revenue, 0.01);
    EXPECT_EQ(read.networkName, "Net");
}

TEST(AdSettingsTest, AFileThatCannotBeReadGivesTheDefaultsWithAWarning) {
    engine::CapturingLogSink log;
    // An unreadable path is no error for the caller: the defaults passed in come back, and a
    // single warning in the log is the only sign.
    const sdk::SimulatedAdSettings read = sdk::ReadSimulatedAdSettings("/nonexistent/ads.json", {.fillRate = 0.25, .seed = 1, .revenue = 0.001, .networkName = {}});
    EXPECT_DOUBLE_EQ(read.fillRate, 0.25);
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Warning), 1);
}

} // namespace
