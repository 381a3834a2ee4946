/*
 * Drives the manager against the second network, whose ads are objects the manager holds and must
 * destroy. The tests cover the expiry and replacement of app-open slots, the interstitial's
 * loading status, first-open shows, the banner view and empty units. MakeReady loads a scene other
 * than the boot scene, creates the manager, sets the switches and starts the network, in that
 * order; tests then step frames to let loads complete. Loading statuses and first-open flags are
 * static, and the fixture resets them around each test.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/ads/ads_fixture.h"

namespace {

using ads_test::AdsFixture;
using namespace std::chrono_literals;

class SecondNetworkTest : public AdsFixture {
protected:
    // `more` sets further switches before the network starts.
    Ads_Manager& MakeReady(const std::function<void(RemoteConfigurationSetting&)>& more = {}) {
        engine.LoadSceneNow("GamePlay");
        Ads_Manager& manager = Make();
        manager.isAdmobBanner = manager.isAdmobInter = manager.isAdmobAppOpen = true;
        Switches().AdBanner = Switches().AdInter = Switches().AdAppopen = true;
        // Has to run before the network starts, since the start reads the switches to choose which
        // ads to load.
        if (more) more(Switches());
        StartSecondNetwork();
        return manager;
    }
};

TEST_F(SecondNetworkTest, ASlotAdFourHoursOldIsNoLongerAvailableAndIsReplacedByAFreshLoad) {
    Ads_Manager& manager = MakeReady();
    ASSERT_TRUE(manager.IsAppOpenAdAvailable());
    // Holding the pointer keeps the old ad object alive, so that its state can still be asked for
    // after the manager has replaced it.
    const auto first = manager.appOpenAd;
    // The limit itself counts as expired: at 3 h 59 min 59.999 s the ad is available, and one
    // millisecond later, at exactly 4 h, it is not.
    Later(4h - 1ms);
    EXPECT_TRUE(manager.IsAppOpenAdAvailable());
    Later(1ms);
    EXPECT_FALSE(manager.IsAppOpenAdAvailable());

    // Showing an expired ad opens nothing; the call drops it and starts a new load, which
    // completes on the next frame.
    manager.ShowAdmobAppOpenAd();
    EXPECT_TRUE(log.Contains("KV >> Admob: AppOpen Ad: No Ad Loaded"));
    EXPECT_FALSE(first->CanShowAd()) << "the old ad is destroyed";
    Frames(1);
    EXPECT_TRUE(manager.IsAppOpenAdAvailable());
    EXPECT_NE(manager.appOpenAd, first);
    EXPECT_TRUE(second.openedFullScreenAds().empty());
}

// The simulated network, keeping every app-open ad it hands out.
class AppOpenAdsKept final : public sdk::SecondAdNetwork {
public:
    // Holds only a reference, so the wrapped network must outlive this object.
    explicit AppOpenAdsKept(sdk::SimulatedSecondNetwork& network) : network_(network) {}
    void Initialize(std::function<void(const sdk::AdapterStatusMap&)> completion) override {
        network_.Initialize(std::move(completion));
    }
    std::shared_ptr<sdk::BannerView> CreateBannerView(const std::string& unit, sdk::AdSize size,
                                                      sdk::AdPosition position) override {
        return network_.CreateBannerView(unit, size, position);
    }
    void LoadInterstitialAd(const std::string& unit, const sdk::AdRequest& request, LoadCompletion completion) override {
        network_.LoadInterstitialAd(unit, request, std::move(completion));
    }
    void LoadAppOpenAd(const std::string& unit, const sdk::AdRequest& request, LoadCompletion completion) override {
        // The completion is wrapped so that the ad is recorded before the manager receives it. The
        // callback captures this object, which must therefore outlive any load still pending.
        network_.LoadAppOpenAd(unit, request,
                               [this, completion = std::move(completion)](std::shared_ptr<sdk::FullScreenAd> ad,
                                                                          std::optional<sdk::AdError> error) {
                                   // A failed load brings an error and no ad, so nulls are not
                                   // recorded.
                                   if (ad) handedOut.push_back(ad);
                                   completion(std::move(ad), std::move(error));
                               });
    }
    std::vector<std::shared_ptr<sdk::FullScreenAd>> handedOut;

private:
    sdk::SimulatedSecondNetwork& network_;
};

TEST_F(SecondNetworkTest, TwoRequestsForOneSlotStartTwoLoadsAndTheLaterCompletionReplacesAndDestroysTheFirst) {
    AppOpenAdsKept kept(second);
    // Installed before MakeReady, so that the manager's requests go through the recorder from the
    // start.
    sdk::InstallSecondNetwork(&kept);
    Ads_Manager& manager = MakeReady();
    manager.DestroyAppOpenAd2();
    kept.handedOut.clear();
    manager.LoadAdmobAppOpenAd2();
    manager.LoadAdmobAppOpenAd2();
    Frames(1);
    // Counted from the beginning of the test: the start asked for nothing in this slot because its
    // switch is off, so both requests are the two calls above.
    EXPECT_EQ(second.LoadRequests("admob-open-2"), 2);
    ASSERT_EQ(kept.handedOut.size(), 2u);
    EXPECT_EQ(manager.appOpenAd2, kept.handedOut[1]);
    EXPECT_TRUE(manager.IsAppOpenAd2Available());
    EXPECT_FALSE(kept.handedOut[0]->CanShowAd()) << "the replaced ad is destroyed, not left loaded";
    // The fixture and its manager outlive the local recorder, so the plain network is put back
    // before the recorder is gone.
    sdk::InstallSecondNetwork(&second);
}

TEST_F(SecondNetworkTest, AnInterstitialRequestWhileOneLoadsDoesNothingAndAShowThenOnlyReportsNoInventory) {
    Ads_Manager& manager = MakeReady();
    manager.DestroyInterstitialAd();
    Ads_Manager::iAdStatus = AdLoadingStatus::NotLoaded;
    manager.LoadAdmobInterstitial();
    EXPECT_EQ(Ads_Manager::iAdStatus, AdLoadingStatus::Loading);
    // Includes the load made at the start, so the comparison is with this count and not with a
    // fixed number.
    const int requests = second.LoadRequests("admob-inter");
    manager.LoadAdmobInterstitial();
    manager.ShowAdmobInterstitial();
    EXPECT_EQ(second.LoadRequests("admob-inter"), requests);
    EXPECT_TRUE(log.Contains("KV >> Admob:Interstitial Ad No Inventory."));
    Frames(1);
    EXPECT_EQ(Ads_Manager::iAdStatus, AdLoadingStatus::Loaded);
}

TEST_F(SecondNetworkTest, SlotOneLoadedFirstOutsideTheBootSceneIsNotShownAndTheChanceIsGone) {
    MakeReady([](RemoteConfigurationSetting& s) { s.FirstAppOpen = true; });
    EXPECT_TRUE(log.Contains("FirstOpen AppOpen Ad"));
    EXPECT_TRUE(log.Contains("Not First Scene -> Ad Will Not Show"));
    EXPECT_FALSE(Ads_Manager::firstOpen);
    EXPECT_TRUE(second.openedFullScreenAds().empty());
}

TEST_F(SecondNetworkTest, SlotsTwoAndThreeShowOnTheirFirstLoadInAnyScene) {
    engine.LoadSceneNow("GamePlay");
    Ads_Manager& manager = Make();
    manager.isAdmobAppOpen = true;
    Switches().AdAppopen = Switches().AppOpenAd2 = Switches().AppOpenAd3 = true;
    // Only slot 2 gets its first-open switch. Slot 3 loads without being shown, yet its own
    // first-open chance is used up as well.
    Switches().FirstAppOpen2 = true;
    StartSecondNetwork();
    EXPECT_EQ(second.openedFullScreenAds(), std::vector<std::string>{"admob-open-2"});
    EXPECT_FALSE(Ads_Manager::firstOpen3);
}

class InterCloseTest : public SecondNetworkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InterCloseTest, AClosedInterstitialEmptiesSlotOneUnlessTheSwitchKeepsIt) {
    Ads_Manager& manager = MakeReady([](RemoteConfigurationSetting& s) { s.AdmobAdInterClose = GetParam(); });
    manager.ShowAdmobInterstitial();
    EXPECT_TRUE(Ads_Manager::OppenApp_Not_Shown);
    // On the first frame the ad opens and the status falls to NotLoaded; on the second it closes,
    // and the reload moves the status to Loading.
    Frames(1);
    EXPECT_EQ(Ads_Manager::iAdStatus, AdLoadingStatus::NotLoaded) << "opened";
    Frames(1);
    EXPECT_TRUE(log.Contains("KV >> Admob: Interstitial Ad closed."));
    // With the switch on, slot 1 keeps its ad through the close; with it off, the ad loaded at the
    // start is gone.
    EXPECT_EQ(manager.IsAppOpenAdAvailable(), GetParam());
    EXPECT_EQ(Ads_Manager::iAdStatus, AdLoadingStatus::Loading) << "a new request";
    EXPECT_TRUE(log.ContainsSubstring("Interstitial ad received a paid event. (currency: USD, value: 1000)"));
}

INSTANTIATE_TEST_SUITE_P(Switch, InterCloseTest, ::testing::Bool());

TEST_F(SecondNetworkTest, WithShowBannerOffTheBannerViewLoadsHiddenUntilAControlShowsIt) {
    Ads_Manager& manager = MakeReady();
    ASSERT_EQ(second.bannerViews().size(), 1u);
    const auto& view = *second.bannerViews()[0];
    EXPECT_TRUE(view.loaded);
    EXPECT_FALSE(view.visible());
    EXPECT_TRUE(Ads_Manager::isSmallBannerLoaded);
    // A banner is already loaded, so this call is refused and only logged.
    manager.LoadAdmobSmallBanner();
    EXPECT_TRUE(log.Contains("KV >> Admob:smallBanner: No Request Generated"));

    manager.ShowAdmobSmallBanner(BannerPos::BottomRight);
    EXPECT_TRUE(view.visible());
    EXPECT_EQ(view.position, sdk::AdPosition::BottomRight);
}

TEST_F(SecondNetworkTest, AFailedBannerLoadIsReportedWithTheSdkMessageAndNotRetried) {
    // Set before MakeReady, because the banner is requested as soon as the network starts.
    second.SetFillRate(0);
    MakeReady();
    EXPECT_TRUE(log.Contains("KV >> Admob:smallBanner:NoInventory :: No fill."));
    EXPECT_EQ(Ads_Manager::smallBannerStatus, AdLoadingStatus::NoInventory);
    // Time enough for a retry to appear; the count stays at the single request made at the start.
    Seconds(30);
    EXPECT_EQ(second.LoadRequests("admob-banner"), 1);
}

TEST_F(SecondNetworkTest, OfflineAnInterstitialShowSaysSoAndNothingElseHappens) {
    Ads_Manager& manager = MakeReady();
    Offline();
    manager.ShowAdmobInterstitial();
    EXPECT_TRUE(log.Contains("KV >> Admob:iad:ShowCall:Offline"));
    Frames(2);
    EXPECT_TRUE(second.openedFullScreenAds().empty());
}

TEST_F(SecondNetworkTest, EmptyUnitsLoadNothingAndEachFormatSaysSoOnce) {
    // Cleared before the manager is created, which is when it takes its units.
    AdPlacementsSettings().ADMOB_ID = {};
    // Slot 2 is switched on to be covered too; slot 3 stays off and is therefore not in the list
    // below.
    Ads_Manager& manager = MakeReady([](RemoteConfigurationSetting& s) { s.AppOpenAd2 = true; });
    manager.ShowAdmobInterstitial();
    manager.ShowAdmobAppOpenAd();
    manager.ShowAdmobAppOpenAd2();
    manager.LoadAdmobSmallBanner();
    StartSecondNetwork(); // a second fetch
    Frames(2);

    EXPECT_EQ(second.LoadRequests(""), 0);
    EXPECT_TRUE(second.bannerViews().empty());
    // One line per format in spite of the start, the direct calls and the second start.
    for (const char* format : {"second network's banner", "second network's interstitial", "app-open slot 1",
                               "app-open slot 2"})
        EXPECT_EQ(log.Count("Ads_Manager: no ad unit is set for the " + std::string(format) + "; it is not loaded"), 1)
            << format;
}

} // namespace
