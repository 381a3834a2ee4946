// What the simulated networks draw for the ads the manager shows, and when
// they call back: each kind's card in its place while it is up, a full-screen
// ad held for the settings' seconds of game time with its countdown, closed by
// the hold or the player, the rewarded ad paying only when watched to the end,
// and the game's focus and sound away while a full-screen ad covers it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/time.h"
#include "sdk/ad_presenter.h"
#include "tests/game/ads/ads_fixture.h"

namespace {

using ads_test::AdsFixture;

// The countdown values 3, 2, 1 and the closing times of the reward cases are chosen for this
// length; change them together.
constexpr float kHold = 3;

// The cards as a screen would hold them, and what happened to them in order.
class RecordingPresenter final : public sdk::AdPresenter {
public:
    // A countdown of -1 means none was reported yet, and close stays empty for a card that is not
    // full screen.
    struct Up {
        sdk::AdCard card;
        bool fullScreen = false;
        int countdown = -1;
        std::vector<int> countdowns; // each distinct value, in order
        std::function<void()> close;
    };

    void ShowCard(CardId id, const sdk::AdCard& card) override { up[id] = {card, false, -1, {}, {}}; }
    void HideCard(CardId id) override { up.erase(id); }
    void ShowFullScreen(CardId id, const sdk::AdCard& card, std::function<void()> closePressed) override {
        up[id] = {card, true, -1, {}, std::move(closePressed)};
    }
    // A countdown for a card that is not up throws from at(), so it fails the test. Only a change
    // from the last value is recorded: calls with 3, 3, 2, 2, 1 leave 3, 2, 1, while a jump back
    // to 3 would show up as a new entry.
    void SetCountdown(CardId id, int secondsLeft) override {
        Up& card = up.at(id);
        if (card.countdowns.empty() || card.countdowns.back() != secondsLeft) card.countdowns.push_back(secondsLeft);
        card.countdown = secondsLeft;
    }

    // The pointer leads into the map and dies when that card is hidden, so tests look the card up
    // again after frames in which it may have closed. With two cards of one kind, the lower id
    // wins.
    const Up* Find(sdk::AdCardKind kind) const {
        for (const auto& [id, card] : up)
            if (card.card.kind == kind) return &card;
        return nullptr;
    }

    std::map<CardId, Up> up;
};

sdk::SimulatedAdSettings Held() {
    sdk::SimulatedAdSettings settings;
    settings.holdSeconds = kHold;
    settings.networkName = "Sim";
    return settings;
}

class AdDrawingTest : public AdsFixture {
protected:
    // The members are already constructed when this body runs, so the installed pointers are good.
    // Tests make the manager after this, so it works with the networks that hold their ads.
    AdDrawingTest() {
        sdk::InstallMediation(&heldMediation);
        sdk::InstallSecondNetwork(&heldSecond);
        sdk::InstallAdPresenter(&screen);
    }
    // The screen is a member and is destroyed before the base fixture, so it is taken out of use
    // first. The listener's pause is static and would otherwise carry over into the next test if
    // this one ended with an ad up.
    ~AdDrawingTest() override {
        sdk::InstallAdPresenter(nullptr);
        engine::AudioListener::SetPause(false);
    }

    // The manager with every mediation format switched on and loaded.
    Ads_Manager& MakeLoaded() {
        Ads_Manager& manager = Make();
        manager.isDoubleBannerBanner = true;
        Switches().AdBanner = Switches().AdBanner2 = Switches().AdMrec = true;
        Switches().AdInter = Switches().AdAppopen = true;
        RemoteConfigurationSetting::instance = remote;
        StartMediation();
        return manager;
    }
    // The index of the first log line holding `text`, or -1.
    int LineOf(const std::string& text) const {
        const auto& lines = log.Lines();
        for (std::size_t n = 0; n < lines.size(); ++n)
            if (lines[n].text.find(text) != std::string::npos) return static_cast<int>(n);
        return -1;
    }

    sdk::SimulatedMediation heldMediation{Held()};
    sdk::SimulatedSecondNetwork heldSecond{Held()};
    RecordingPresenter screen;
};

// Loading alone must draw nothing; a card appears with its show call and goes with its hide call,
// with no frame stepped between. The rectangle's position is changed after loading, so its card
// also proves that the place is taken no earlier than the show.
TEST_F(AdDrawingTest, BannersAndTheMediumRectangleAreDrawnInTheirPlacesOnlyWhileShownAndLoaded) {
    Ads_Manager& manager = MakeLoaded();
    manager._MRecPosition = sdk::MediationAdPosition::BottomLeft;
    EXPECT_TRUE(screen.up.empty()) << "loaded but not shown: nothing on screen";

    manager.ShowSmallBanner();
    manager.ShowMediumBanner();
    const auto* banner = screen.Find(sdk::AdCardKind::Banner);
    const auto* mrec = screen.Find(sdk::AdCardKind::MRec);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(mrec, nullptr);
    EXPECT_EQ(banner->card.place, sdk::AdCardPlace::Top);
    EXPECT_EQ(banner->card.unit, "banner-1");
    EXPECT_EQ(banner->card.network, "Sim");
    EXPECT_FALSE(banner->fullScreen);
    EXPECT_EQ(mrec->card.place, sdk::AdCardPlace::BottomLeft);
    EXPECT_EQ(mrec->card.width, 300);
    EXPECT_EQ(mrec->card.height, 250);

    manager.HideMediumBanner();
    EXPECT_EQ(screen.Find(sdk::AdCardKind::MRec), nullptr);
    manager.HideSmallBanner();
    EXPECT_EQ(screen.Find(sdk::AdCardKind::Banner), nullptr);
}

// Here the settings come before the network starts, and the banner appears without any show call.
// Hiding erases its card, so each later check looks it up afresh. The last check wants the whole
// screen empty, not just the banner gone.
TEST_F(AdDrawingTest, ASecondNetworkBannerViewIsDrawnOnceLoadedAndGoesWithItsView) {
    Ads_Manager& manager = Make();
    manager.isAdmobBanner = true;
    manager.isShowBanner = true;
    Switches().AdBanner = true;
    manager._AdmobBannerPos = BannerPos::Bottom;
    manager.SetBannerPos(BannerPos::Bottom);
    StartSecondNetwork();
    const auto* banner = screen.Find(sdk::AdCardKind::Banner);
    ASSERT_NE(banner, nullptr) << "a loaded view is visible unless hidden";
    EXPECT_EQ(banner->card.place, sdk::AdCardPlace::Bottom);
    manager.HideAdmobSmallBanner();
    EXPECT_EQ(screen.Find(sdk::AdCardKind::Banner), nullptr);
    manager.ShowAdmobSmallBanner(BannerPos::TopRight);
    ASSERT_NE(screen.Find(sdk::AdCardKind::Banner), nullptr);
    EXPECT_EQ(screen.Find(sdk::AdCardKind::Banner)->card.place, sdk::AdCardPlace::TopRight);
    manager.DestroyBannerAd();
    EXPECT_TRUE(screen.up.empty());
}

// One full-screen kind: how to show it, its card, and the log lines of its
// drawing and of its close.
struct FullScreenCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* what;
    sdk::AdCardKind kind;
    std::function<void(Ads_Manager&)> show;
    const char* drawnLine;  // logged when the ad is drawn
    const char* closedLine; // logged when it closes
};

class FullScreenDrawingTest : public AdDrawingTest, public ::testing::WithParamInterface<FullScreenCase> {};

// Follows one ad through its life: asked for, drawn on the next frame, still up 2.9 seconds later,
// gone after 3.1. Focus, sound and game time must all be taken when it is drawn and all be given
// back when it closes. The hold keeps running down although the game's time is held.
TEST_P(FullScreenDrawingTest, IsDrawnTheFrameAfterItsShowHeldForTheHoldWithItsCountdownThenClosed) {
    Ads_Manager& manager = MakeLoaded();
    // Both networks are made ready in every case, so only the show call decides which ad comes up.
    // Find matches on kind alone and cannot tell the two interstitials apart; the expected log
    // lines do.
    manager.isAdmobInter = manager.isAdmobAppOpen = true;
    StartSecondNetwork();
    // The app-open case recognises its close by the reload that follows, and loading logs the same
    // kind of line. Lines from the setup must go, or that ad would seem closed before it was
    // shown.
    log.Clear();
    GetParam().show(manager);
    EXPECT_EQ(screen.Find(GetParam().kind), nullptr) << "never inside the call";
    Frames(1);
    const auto* card = screen.Find(GetParam().kind);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->fullScreen);
    EXPECT_EQ(card->countdown, 3);
    EXPECT_GE(LineOf(GetParam().drawnLine), 0) << "drawn and reported together";
    EXPECT_FALSE(engine.hasFocus()) << "the ad has the phone's screen";
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_TRUE(engine::Time::timeHeld()) << "the game stands still under it";

    Seconds(kHold - 0.1f);
    ASSERT_NE(screen.Find(GetParam().kind), nullptr) << "up for the whole hold";
    EXPECT_EQ(LineOf(GetParam().closedLine), -1) << "not closed before the hold ends";
    // The seconds left are rounded up: with about 0.1 left the card still says 1, and 0 has not
    // been shown.
    EXPECT_EQ(screen.Find(GetParam().kind)->countdowns, (std::vector<int>{3, 2, 1}));

    Seconds(0.2f);
    EXPECT_EQ(screen.Find(GetParam().kind), nullptr);
    // Also fails if the close was never logged, because LineOf then gives -1, below the index of
    // the drawn line.
    EXPECT_GT(LineOf(GetParam().closedLine), LineOf(GetParam().drawnLine));
    EXPECT_TRUE(engine.hasFocus());
    EXPECT_FALSE(engine::AudioListener::pause()) << "the focus return lifts the sound's pause";
    EXPECT_FALSE(engine::Time::timeHeld());
}

// The mediation's three kinds share the impression event as their drawn line, while the second
// network logs an opening line for each kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FullScreenDrawingTest,
    ::testing::Values(
        FullScreenCase{"MediationInterstitial", sdk::AdCardKind::Interstitial,
                       [](Ads_Manager& m) { m.ShowInterstitial(); }, "Analytics event: ad_impression",
                       "Interstitial dismissed"},
        FullScreenCase{"MediationAppOpen", sdk::AdCardKind::AppOpen, [](Ads_Manager& m) { m.ShowAppOpen(); },
                       "Analytics event: ad_impression", "Loading the app-open ad"},
        FullScreenCase{"MediationRewarded", sdk::AdCardKind::Rewarded,
                       [](Ads_Manager& m) { m.ShowRewardedVideo([] {}); }, "Analytics event: ad_impression",
                       "Rewarded ad dismissed"},
        FullScreenCase{"SecondNetworkInterstitial", sdk::AdCardKind::Interstitial,
                       [](Ads_Manager& m) { m.ShowAdmobInterstitial(); }, "KV >> Admob:Interstitial Ad open.",
                       "KV >> Admob: Interstitial Ad closed."},
        FullScreenCase{"SecondNetworkAppOpen", sdk::AdCardKind::AppOpen,
                       [](Ads_Manager& m) { m.ShowAdmobAppOpenAd(); }, "KV >> Admob: AppOpen Ad : opened : ",
                       "KV >> Admob: AppOpen Ad : closed : "}),
    [](const ::testing::TestParamInfo<FullScreenCase>& info) { return std::string(info.param.what); });

struct RewardCase {
    const char* what;
    float closeAfter; // seconds up before the player closes it; past the hold: never closed
    int rewards;
};

class RewardedPayTest : public AdDrawingTest, public ::testing::WithParamInterface<RewardCase> {};

// The hold is 3 seconds. Closing at 0 or at 2.8 seconds ends the ad early and pays nothing; the
// third case has 4, which is not below the hold, so nobody closes it and it pays once. Each way it
// must be dismissed exactly once.
TEST_P(RewardedPayTest, TheRewardComesOnlyForAnAdWatchedToItsEndBeforeItCloses) {
    Ads_Manager& manager = MakeLoaded();
    int rewards = 0;
    manager.ShowRewardedVideo([&rewards] { ++rewards; });
    Frames(1);
    ASSERT_NE(screen.Find(sdk::AdCardKind::Rewarded), nullptr);
    if (GetParam().closeAfter < kHold) {
        Seconds(GetParam().closeAfter);
        screen.Find(sdk::AdCardKind::Rewarded)->close();
    } else {
        Seconds(kHold);
    }
    // A close, by the player or by the hold, is carried out on a frame, so it needs these to take
    // effect.
    Frames(2);
    EXPECT_EQ(screen.Find(sdk::AdCardKind::Rewarded), nullptr) << "closed";
    EXPECT_EQ(rewards, GetParam().rewards);
    EXPECT_EQ(log.Count("Rewarded ad received reward"), GetParam().rewards);
    EXPECT_EQ(log.Count("Rewarded ad dismissed"), 1);
    if (GetParam().rewards) {
        // A missing reward line would give -1 and pass this comparison; the counts above rule that
        // out.
        EXPECT_LT(LineOf("Rewarded ad received reward"), LineOf("Rewarded ad dismissed"));
    }
}

INSTANTIATE_TEST_SUITE_P(Closes, RewardedPayTest,
                         ::testing::Values(RewardCase{"ClosedAtOnce", 0, 0}, RewardCase{"ClosedNearTheEnd", 2.8f, 0},
                                           RewardCase{"WatchedToTheEnd", kHold + 1, 1}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.what); });

// The in-game app-open switch, the cleared firstOpen and the hour's wait remove other reasons for
// an app-open ad to stay away. Its absence then comes from the interstitial's own focus return
// being skipped.
TEST_F(AdDrawingTest, AClosedInterstitialClosesOnTheNextFrameAndItsFocusReturnShowsNoAppOpenAd) {
    Ads_Manager& manager = MakeLoaded();
    Switches().InGameAppOpen = true;
    Ads_Manager::firstOpen = false;
    Later(std::chrono::hours(1)); // well past the last focus return's gap
    manager.ShowInterstitial();
    Frames(2);
    const auto* card = screen.Find(sdk::AdCardKind::Interstitial);
    ASSERT_NE(card, nullptr);
    card->close();
    // The frame after this erases the card, so the pointer must not be used again beyond it.
    EXPECT_NE(screen.Find(sdk::AdCardKind::Interstitial), nullptr) << "the press is answered on a frame";
    Frames(1);
    EXPECT_EQ(screen.Find(sdk::AdCardKind::Interstitial), nullptr);
    EXPECT_EQ(log.Count("Interstitial dismissed"), 1);
    // An app-open ad is drawn a frame after its show call, so a few frames are needed before its
    // absence means anything; the log count then shows that it was not even asked for.
    Frames(3);
    EXPECT_EQ(screen.Find(sdk::AdCardKind::AppOpen), nullptr) << "the return the interstitial gave is skipped";
    EXPECT_EQ(log.Count("App-open ad show called"), 0);
}

// Time has separate holders and stands still while at least one holds it. The ad's close must
// release only its own hold, though the cover took its hold first.
TEST_F(AdDrawingTest, AnAdOverTheOfflineCoversHeldTimeLeavesTheHoldToTheCover) {
    Ads_Manager& manager = MakeLoaded();
    engine::Time::HoldTime(engine::Time::TimeHolder::OfflineCover, true); // as the offline cover holds it
    manager.ShowRewardedVideo([] {});
    Seconds(kHold + 0.2f);
    ASSERT_EQ(screen.Find(sdk::AdCardKind::Rewarded), nullptr) << "closed";
    EXPECT_TRUE(engine::Time::timeHeld()) << "still the cover's";
}

// The reverse order: the cover takes and releases its hold while the ad is up. A single shared
// flag would be cleared by that release and set the game running under the ad.
TEST_F(AdDrawingTest, TheCoverLiftedUnderAnAdLeavesTheGameStillUntilTheAdCloses) {
    Ads_Manager& manager = MakeLoaded();
    manager.ShowRewardedVideo([] {});
    Frames(2);
    ASSERT_NE(screen.Find(sdk::AdCardKind::Rewarded), nullptr);
    engine::Time::HoldTime(engine::Time::TimeHolder::OfflineCover, true); // offline under the ad
    engine::Time::HoldTime(engine::Time::TimeHolder::OfflineCover, false); // and back
    EXPECT_TRUE(engine::Time::timeHeld()) << "the ad still holds the game";
    Seconds(kHold + 0.2f);
    ASSERT_EQ(screen.Find(sdk::AdCardKind::Rewarded), nullptr) << "closed";
    EXPECT_FALSE(engine::Time::timeHeld());
}

// The ad is only two frames into its 3 second hold when its network is destroyed, so its card can
// go only because the network is gone, not because time ran out.
TEST_F(AdDrawingTest, AnAdOfAGoneNetworkLeavesNothingOnTheScreen) {
    {
        sdk::SimulatedMediation shortLived{Held()};
        sdk::InstallMediation(&shortLived);
        MakeLoaded().ShowInterstitial();
        Frames(2);
        ASSERT_NE(screen.Find(sdk::AdCardKind::Interstitial), nullptr);
        // Installed before the block ends, so the installed pointer never refers to the destroyed
        // network.
        sdk::InstallMediation(&heldMediation);
    }
    Frames(2);
    EXPECT_EQ(screen.Find(sdk::AdCardKind::Interstitial), nullptr);
}

} // namespace
