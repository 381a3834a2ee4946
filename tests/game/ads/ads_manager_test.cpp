/*
 * Runs the ads manager in the simulated engine and reads the result from the log, the request and
 * display records of the two ad networks, and the manager's static state. Manager flags and
 * switches are set before a network is started, because the start issues the first loads. The
 * focus tests then play the player's leaving and coming back as a SetFocus(false), SetFocus(true)
 * pair. Whether such a return opens an app-open ad depends on two pieces of shared state: the skip
 * flag OppenApp_Not_Shown and the time stamp TimeForAppOpenAds.
 */
#include "game/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/objects.h"
#include "tests/game/ads/ads_fixture.h"

namespace {

using ads_test::AdsFixture;
using namespace std::chrono_literals;

struct MemoryCase {
    int megabytes;
    AdType status;
    const char* line;
};

class AdsManagerMemoryTest : public AdsFixture, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(AdsManagerMemoryTest, TheMemoryRuleDecidesWhetherTheSecondNetworkMayShowAnything) {
    // The size has to be set before Make, since the status and the log line are expected as soon
    // as the manager exists.
    sdk::Device::SetSystemMemorySize(GetParam().megabytes);
    Make();
    EXPECT_EQ(Ads_Manager::adsStatus, GetParam().status);
    EXPECT_TRUE(log.Contains(GetParam().line));
    EXPECT_EQ(sdk::Device::ScreenSleepTimeout(), sdk::Device::kNeverSleep);
}

// The limit itself counts as too little memory: 1024 gives NoAds and 1025 is the first size that
// gives Ads.
INSTANTIATE_TEST_SUITE_P(
    Sizes, AdsManagerMemoryTest,
    ::testing::Values(MemoryCase{1025, AdType::Ads, "KV >> System Memory is greater than 1024, Showing Ads"},
                      MemoryCase{1024, AdType::NoAds, "KV >> System Memory is less than or equal to 1024, Not Showing Ads"},
                      MemoryCase{512, AdType::NoAds, "KV >> System Memory is less than or equal to 1024, Not Showing Ads"}));

// A plain TEST_F on the parameterised fixture runs once, outside the Sizes cases, and must not
// call GetParam, which has no value here.
TEST_F(AdsManagerMemoryTest, WithTooLittleMemoryTheSecondNetworkStartsButRequestsNothing) {
    sdk::Device::SetSystemMemorySize(1024);
    Ads_Manager& manager = Make();
    // Flags and switches are all on, so the memory rule is the one thing left that can hold the
    // requests back.
    manager.isAdmobBanner = manager.isAdmobInter = manager.isAdmobAppOpen = true;
    Switches().AdBanner = Switches().AdInter = Switches().AdAppopen = true;
    StartSecondNetwork();
    EXPECT_TRUE(log.Contains("KV >> Admob:Initialized"));
    EXPECT_TRUE(manager.isAdmobInitialized);
    EXPECT_TRUE(log.Contains("KV >> Admob:smallBanner: No Request Generated"));
    EXPECT_EQ(second.LoadRequests("admob-inter"), 0);
    EXPECT_EQ(second.LoadRequests("admob-open-1"), 0);
    EXPECT_TRUE(second.bannerViews().empty());
}

TEST_F(AdsFixture, TheManagerLivesAcrossSceneLoadsAndIsTheRunsInstanceUntilItGoes) {
    Ads_Manager& manager = Make();
    EXPECT_EQ(Ads_Manager::instance.Get(), &manager);

    engine.LoadScene("MainMenu");
    Frames(2);
    EXPECT_EQ(Ads_Manager::instance.Get(), &manager);

    // The object is given a frame to go before the instance is read.
    engine::Destroy(manager.gameObject());
    Frames(1);
    EXPECT_FALSE(Ads_Manager::instance) << "the remote switches find no manager once it is gone";
}

TEST_F(AdsFixture, ASecondManagerDestroysItselfAndLeavesTheSharedStateAlone) {
    Ads_Manager& first = Make();
    // A loaded banner gives the shared state something to lose: a copy that reset the statics or
    // destroyed the view would show up in the checks below.
    first.isAdmobBanner = true;
    Switches().AdBanner = true;
    StartSecondNetwork();
    ASSERT_EQ(Ads_Manager::smallBannerStatus, AdLoadingStatus::Loaded);
    // Drops the first manager's own memory line, which the substring check below would otherwise
    // find.
    log.Clear();

    sdk::Device::SetSystemMemorySize(512); // the copy would read another memory rule
    engine::GameObject& other = engine.CreateObject("Ads_Manager (2)");
    other.AddComponent<Ads_Manager>();
    // Checked before any frame runs, so the copy must already have held back while it was being
    // added.
    EXPECT_FALSE(log.ContainsSubstring("KV >> System Memory"));
    Frames(1);

    EXPECT_EQ(Ads_Manager::instance.Get(), &first);
    EXPECT_EQ(Ads_Manager::adsStatus, AdType::Ads);
    EXPECT_EQ(Ads_Manager::smallBannerStatus, AdLoadingStatus::Loaded);
    EXPECT_TRUE(Ads_Manager::isSmallBannerLoaded);
    ASSERT_EQ(second.bannerViews().size(), 1u);
    EXPECT_FALSE(second.bannerViews()[0]->destroyed);

    // The first manager must still know its banner is loaded; with the state reset, this call
    // would create a second view.
    first.LoadAdmobSmallBanner();
    Frames(2);
    EXPECT_EQ(second.bannerViews().size(), 1u) << "the loaded banner view is kept";
    EXPECT_TRUE(log.Contains("KV >> Admob:smallBanner: No Request Generated"));
}

TEST_F(AdsFixture, AdaptersAreLoggedAndOnlyTheNetworksOwnAdapterIssuesTheFirstLoads) {
    sdk::SimulatedSecondNetwork network({}, {
                                                {"com.other.Adapter", {sdk::AdapterState::NotReady, "Timeout"}},
                                                {"first.MobileAds", {sdk::AdapterState::Ready, "Ready"}},
                                                {"com.ready.Other", {sdk::AdapterState::Ready, "Ready"}},
                                                {"second.MobileAds", {sdk::AdapterState::Ready, "Ready"}},
                                            });
    sdk::InstallSecondNetwork(&network);
    Ads_Manager& manager = Make();
    manager.isAdmobBanner = manager.isAdmobInter = manager.isAdmobAppOpen = true;
    // AppOpenAd3 is not switched on here, and slot 3 is expected to get no request.
    Switches().AdBanner = Switches().AdInter = Switches().AdAppopen = Switches().AppOpenAd2 = true;

    manager.InitializeAdmob();
    Frames(1);

    EXPECT_TRUE(log.Contains("KV >> Adapter: Timeout not ready.Name=com.other.Adapter"));
    EXPECT_TRUE(log.Contains("KV >> Adapter: com.ready.Other is initialized."));
    // The first loads run twice in this start. Consent is therefore logged twice and each enabled
    // app-open slot is requested twice, while the banner and the interstitial stay at one request.
    EXPECT_EQ(log.Count("KV >> Admob consent is send"), 2);
    EXPECT_EQ(network.bannerViews().size(), 1u) << "the load state stops the second banner request";
    EXPECT_EQ(network.LoadRequests("admob-inter"), 1);
    EXPECT_EQ(network.LoadRequests("admob-open-1"), 2) << "an app-open slot has no guard for a load in flight";
    EXPECT_EQ(network.LoadRequests("admob-open-2"), 2);
    EXPECT_EQ(network.LoadRequests("admob-open-3"), 0);
    Frames(2);
    // The local network dies with this test, so the fixture's own is installed again before the
    // pointer would dangle. The checks above are EXPECTs, which let a failing run still get here.
    sdk::InstallSecondNetwork(&second);
}

class AdsFocusTest : public AdsFixture {
protected:
    // Slot 1 loaded (the first load of the run used up outside the boot scene).
    Ads_Manager& MakeWithSlots() {
        engine.LoadSceneNow("GamePlay");
        Ads_Manager& manager = Make();
        manager.isAdmobAppOpen = true;
        // AppOpenAd2 and AppOpenAd3 get slots 2 and 3 loaded as well. Whether a focus return shows
        // them is decided separately, by InGameAppOpen2 and InGameAppOpen3.
        Switches().AdAppopen = Switches().AppOpenAd2 = Switches().AppOpenAd3 = true;
        Switches().InGameAppOpen = true;
        StartSecondNetwork();
        EXPECT_FALSE(Ads_Manager::firstOpen);
        return manager;
    }
    // Counts ads of the second network alone, one per slot: a return that opens three slots adds
    // three.
    int Opened() const { return static_cast<int>(second.openedFullScreenAds().size()); }
};

TEST_F(AdsFocusTest, AFocusReturnBeforeAnyAppOpenAdLoadedOnlyLiftsTheAudioPause) {
    // The second network is never started here, so no app-open ad can be loaded although flag and
    // switches allow one.
    Ads_Manager& manager = Make();
    manager.isAdmobAppOpen = true;
    Switches().InGameAppOpen = Switches().AdAppopen = true;
    engine::AudioListener::SetPause(true);
    Later(1h);
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(Ads_Manager::TimeForAppOpenAds, Ads_Manager::DateTime::min()) << "the gap is not even tested";
}

// With the first return at 0 s, the later ones come at 5 s, 10 s and 10.001 s, and the last is the
// first to pass. A refused return must not move the stamp: had the one at 10 s done so, the last
// would be 1 ms after it and refused too.
TEST_F(AdsFocusTest, FocusReturnsWithinTenSecondsOfTheLastOneThatPassedShowNothing) {
    MakeWithSlots();
    Later(1h);
    engine.SetFocus(false);
    engine.SetFocus(true);
    Frames(1);
    EXPECT_EQ(Opened(), 1);
    Frames(3); // closed, reloaded
    // This return uses up the skip flag. Left set, the flag would swallow the return at 5 s, and
    // that check would pass without testing the gap.
    engine.SetFocus(false); // the return its close brings is skipped
    engine.SetFocus(true);
    EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown);

    Later(5s);
    engine.SetFocus(false);
    engine.SetFocus(true);
    Frames(1);
    EXPECT_EQ(Opened(), 1) << "5 s after the last";

    Later(5s);
    engine.SetFocus(false);
    engine.SetFocus(true);
    Frames(1);
    EXPECT_EQ(Opened(), 1) << "exactly 10 s after the stamp is not more than 10 s";

    Later(1ms);
    engine.SetFocus(false);
    engine.SetFocus(true);
    Frames(1);
    EXPECT_EQ(Opened(), 2);
}

TEST_F(AdsFocusTest, AFocusReturnRightAfterAFullScreenAdIsSkippedOnceAndClearsTheFlag) {
    MakeWithSlots();
    // Set by hand, as if a full-screen ad had just been on screen; the hour that follows rules out
    // the gap as the reason for showing nothing.
    Ads_Manager::OppenApp_Not_Shown = true;
    Later(1h);
    engine.SetFocus(false);
    engine.SetFocus(true);
    Frames(1);
    EXPECT_EQ(Opened(), 0);
    EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown);
    // No time passes between the two returns, so this one opens an ad only if the skipped one left
    // the stamp alone.
    engine.SetFocus(false);
    engine.SetFocus(true);
    Frames(1);
    EXPECT_EQ(Opened(), 1);
}

// Closing a full-screen ad hands focus back to the game: that return must not
// bring a further ad, whichever ad was last on screen.
struct OneAdPerTapCase {
    // Goes into the IsGamePlayAppOpen switch: an app-open ad follows the interstitial as part of
    // the same tap.
    bool appOpenAfterInterstitial;
    // The slots the second network is expected to have opened by the tap, in order.
    std::vector<std::string> slotsShown;
    // The app-open ad from the mediation instead of the second network's slots.
    bool mediationAppOpen = false;
    // The ads the mediation is expected to have displayed, in order; the default suits the cases
    // where it shows the interstitial alone.
    std::vector<std::string> mediationShown = {"inter"};
};

class OneAdPerTapTest : public AdsFocusTest, public ::testing::WithParamInterface<OneAdPerTapCase> {};

TEST_P(OneAdPerTapTest, TheFocusReturnAfterAClosedAdShowsNothingMore) {
    Ads_Manager& manager = MakeWithSlots();
    // Switched on before the mediation starts, so that an interstitial is loaded by the time of
    // the tap.
    Switches().AdInter = true;
    Switches().IsGamePlayAppOpen = GetParam().appOpenAfterInterstitial;
    // Moves the app-open ads to the mediation after the slots were loaded, so a slot opened by
    // mistake would be seen.
    if (GetParam().mediationAppOpen) manager.isAdmobAppOpen = false;
    StartMediation();
    Later(1h);

    manager.ShowInterstitial();
    // Shown, closed, and whatever follows it shown and closed; the network
    // hands the focus back once the last has closed.
    Frames(6);
    EXPECT_TRUE(engine.hasFocus());
    // Extra frames in which an ad wrongly brought by the focus return would appear in the lists.
    Frames(3);

    EXPECT_EQ(mediation.displayedFullScreenAds(), GetParam().mediationShown);
    EXPECT_EQ(second.openedFullScreenAds(), GetParam().slotsShown);
    EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown) << "the skipped return clears it";

    // The clock has not moved since the tap, so this return also shows that neither the tap's ads
    // nor the skipped return started the gap.
    engine.SetFocus(false); // a later return of the player's own
    engine.SetFocus(true);
    Frames(1);
    // The one ad it brings comes from the network that shows the app-open ads.
    const bool fromMediation = GetParam().mediationAppOpen;
    EXPECT_EQ(mediation.displayedFullScreenAds().size(), GetParam().mediationShown.size() + (fromMediation ? 1 : 0));
    EXPECT_EQ(second.openedFullScreenAds().size(), GetParam().slotsShown.size() + (fromMediation ? 0 : 1));
}

// The three taps are an interstitial alone, an interstitial followed by slot 1, and an
// interstitial followed by the mediation's own app-open ad.
INSTANTIATE_TEST_SUITE_P(Close, OneAdPerTapTest,
                         ::testing::Values(OneAdPerTapCase{false, {}}, OneAdPerTapCase{true, {"admob-open-1"}},
                                           OneAdPerTapCase{true, {}, true, {"inter", "appopen"}}));

// An app-open ad the player's return brought, watched past the gap between
// app-open ads: the return its close brings is skipped, and so neither shows
// an ad nor starts the gap again, with either network showing them.
struct WatchedAppOpenCase {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores,
    // so it must not contain spaces.
    const char* name;
    bool mediationAppOpen;
};
// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
// instead of the struct's raw bytes.
void PrintTo(const WatchedAppOpenCase& c, std::ostream* os) { *os << c.name; }

class WatchedAppOpenTest : public AdsFocusTest, public ::testing::WithParamInterface<WatchedAppOpenCase> {
protected:
    // Sums both networks, so the same counts hold whichever of them shows the app-open ads.
    std::size_t Shown() const { return mediation.displayedFullScreenAds().size() + second.openedFullScreenAds().size(); }
};

TEST_P(WatchedAppOpenTest, TheReturnItsCloseBringsIsSkippedAndLeavesTheGapAlone) {
    Ads_Manager& manager = MakeWithSlots();
    if (GetParam().mediationAppOpen) {
        manager.isAdmobAppOpen = false;
        StartMediation();
    }
    Later(1h);
    engine.SetFocus(false); // the player's own return
    engine.SetFocus(true);
    // Longer than the 10 s gap on purpose: the return at the close would pass the gap test, so
    // nothing but the skip flag can stop it.
    Later(30s); // watched for half a minute
    Frames(6);
    EXPECT_TRUE(engine.hasFocus()) << "closed, and the focus handed back";
    Frames(3);

    EXPECT_EQ(Shown(), 1u);
    EXPECT_EQ(mediation.displayedFullScreenAds().size(), GetParam().mediationAppOpen ? 1u : 0u);
    EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown) << "the skipped return clears it";

    // The gap runs from the return that brought the ad, 35 s before this one:
    // the skipped return of the close did not start it again.
    Later(5s);
    // Had the skipped return stamped the time, this one would come 5 s after it and be refused; at
    // 35 s it passes.
    engine.SetFocus(false); // the player's next return
    engine.SetFocus(true);
    Frames(1);
    EXPECT_EQ(Shown(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Networks, WatchedAppOpenTest,
                         ::testing::Values(WatchedAppOpenCase{"SecondNetworkSlot", false},
                                           WatchedAppOpenCase{"Mediation", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Slot 3 is loaded and switched on, yet slot 2 comes before it in the chain, so leaving
// InGameAppOpen2 off ends the showing at slot 1.
TEST_F(AdsFocusTest, WithSlotTwoOffAFocusReturnShowsSlotOneOnlyEvenWithSlotThreeOn) {
    MakeWithSlots();
    Switches().InGameAppOpen3 = true;
    Later(1h);
    engine.SetFocus(false);
    engine.SetFocus(true);
    Frames(1);
    EXPECT_EQ(second.openedFullScreenAds(), std::vector<std::string>{"admob-open-1"});
}

// The gap applies between focus returns, not between slots: one return opens all three, in slot
// order.
TEST_F(AdsFocusTest, WithSlotsTwoAndThreeOnAFocusReturnShowsAllThree) {
    MakeWithSlots();
    Switches().InGameAppOpen2 = Switches().InGameAppOpen3 = true;
    Later(1h);
    engine.SetFocus(false);
    engine.SetFocus(true);
    Frames(1);
    EXPECT_EQ(second.openedFullScreenAds(), (std::vector<std::string>{"admob-open-1", "admob-open-2", "admob-open-3"}));
}

// The network reports success even offline, but the formats are set up in that same step, so they
// miss their chance.
TEST_F(AdsFixture, OfflineWhenTheMediationNetworkIsReadyNoFormatIsSetUpUntilTheNextStart) {
    Make();
    Switches().AdInter = true;
    Offline();
    StartMediation();
    EXPECT_TRUE(log.Contains("InitSuccess"));
    EXPECT_EQ(mediation.LoadRequests("inter"), 0);
    EXPECT_EQ(mediation.LoadRequests("rewarded"), 0);

    // Being online again is followed by a fresh start, the step that issues the load requests.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    StartMediation();
    EXPECT_EQ(mediation.LoadRequests("inter"), 1);
    EXPECT_EQ(mediation.LoadRequests("rewarded"), 1);
}

// A start that attached the event handlers a second time would log and report each event twice, so
// the counts of one below are what guards against it.
TEST_F(AdsFixture, ARepeatedStartSetsTheFormatsUpAgainWithoutRepeatingTheirEvents) {
    Ads_Manager& manager = Make();
    Switches().AdInter = true;
    StartMediation();
    StartMediation();
    EXPECT_EQ(log.Count("InitSuccess"), 2);
    EXPECT_EQ(log.Count("Interstitial loaded"), 1) << "the second load request finds the ad already loaded";

    manager.ShowInterstitial();
    Frames(3);
    EXPECT_EQ(attribution.reports().size(), 1u) << "one paid impression, one report";
    EXPECT_EQ(log.Count("Interstitial dismissed"), 1);
}

} // namespace
