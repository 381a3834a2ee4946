/*
 * Follows a reward from its request to its payment, which shows as coins in the store, a turning
 * wheel or a stored item. The entry's setvalue takes the kind as a number, writes it to the store
 * under "Reward" and passes it on to the router. Payment does not wait for an ad to be watched:
 * the double is paid even when no interstitial is ready.
 */
#include "game/ads/rewarded_video_adz.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "engine/time.h"
#include "game/ads/item_reward_request.h"
#include "game/ads/rewarded_loading_ads.h"
#include "game/frontend/main_menu_handler.h"
#include "game/player/item_script.h"
#include "game/rewards/spin_wheel_controller.h"
#include "tests/game/ads/ads_fixture.h"

namespace {

using ads_test::AdsFixture;

class RewardPathTest : public AdsFixture {
protected:
    // The interstitial switch comes before the mediation's start, so that an ad is loaded when the
    // first test asks for one.
    RewardPathTest() {
        engine.LoadSceneNow("MainMenu");
        Make();
        Switches().AdInter = true;
        StartMediation();
        engine::GameObject& object = engine.CreateObject("Rewards");
        entry = &object.AddComponent<RewardedLoadingAds>();
        object.AddComponent<RewardedVideoAdz>();
        menu = &engine.CreateObject("MainMenuHandler").AddComponent<MainMenuHandler>();
        Frames(1); // the router starts
        // The known balance the tests reckon from: 40 means nothing was paid, 80 one doubling, 160
        // two.
        engine.store().SetInt("TotalCoins", 40);
    }
    // The menu's prize wheel with two segments, at rest.
    Ostrell::SpinWheelController& AddWheel() {
        engine::GameObject& object = engine.CreateObject("SpinWheel");
        auto& wheel = object.AddComponent<Ostrell::SpinWheelController>();
        wheel.rewards = {{nullptr, 10}, {nullptr, 20}};
        // The turning part is a child object and has to be assigned by hand, as no scene file does
        // it here.
        wheel.Wheel = &engine.CreateObject("Wheel", &object.transform()).transform();
        return wheel;
    }
    int Coins() { return engine.store().GetInt("TotalCoins", 0); }

    engine::Ref<RewardedLoadingAds> entry;
    engine::Ref<MainMenuHandler> menu;
};

TEST_F(RewardPathTest, TheDoubleClaimTwiceDoublesTwiceEachRightAfterAnInterstitialRequest) {
    ASSERT_EQ(RewardedVideoAdz::ins->mediation.Get(), ads.Get());
    entry->setvalue(2);
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(mediation.displayedFullScreenAds().size(), 1u);
    // No frame runs between the two claims, so the first interstitial has had no time to close and
    // load again.
    entry->setvalue(2);
    EXPECT_EQ(Coins(), 160) << "paid although the interstitial was not ready again";
    // The default of -1 tells a key that was never written from a stored kind.
    EXPECT_EQ(engine.store().GetInt("Reward", -1), 2);
}

TEST_F(RewardPathTest, FreeCoinsAndTheSpinNeedTheDeviceOnline) {
    Ostrell::SpinWheelController& wheel = AddWheel();
    Offline();
    entry->setvalue(3);
    entry->setvalue(1);
    EXPECT_EQ(Coins(), 40);
    EXPECT_FALSE(wheel._isStarted);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    entry->setvalue(3);
    entry->setvalue(1);
    // Any rise will do, as the test does not fix the amount.
    EXPECT_GT(Coins(), 40);
    EXPECT_TRUE(wheel._isStarted) << "the rewarded spin turns the wheel";
}

TEST_F(RewardPathTest, AnItemRewardIsGrantedAtOnceEvenOffline) {
    engine::GameObject& object = engine.CreateObject("Soda");
    Corvane::ItemScript& soda = object.AddComponent<Corvane::ItemScript>();
    soda.itemType = Corvane::ItemType::Drink;
    soda.Name = "Soda";
    // The request takes no argument; it finds the item through this static pointer and counts it
    // under "Storage_" plus the item's Name.
    Corvane::ItemScript::instance = &soda;
    Offline();
    Corvane::RequestItemReward();
    EXPECT_EQ(engine.store().GetInt("Storage_Soda", 0), 1);
}

// Kind 7 still reaches both the store and chkreward, but no interstitial is shown and the 40 coins
// stay.
TEST_F(RewardPathTest, AKindOutsideTheTableIsStoredAndIgnored) {
    entry->setvalue(7);
    EXPECT_EQ(engine.store().GetInt("Reward", 0), 7);
    EXPECT_EQ(entry->chkreward, 7);
    EXPECT_TRUE(mediation.displayedFullScreenAds().empty());
    EXPECT_EQ(Coins(), 40);
}

TEST_F(RewardPathTest, EnablingTheEntryLeavesTheTimeScaleItFinds) {
    // Two different values are tried, a paused and a slowed game, because code that wrote a fixed
    // scale on enabling could match one of them but not both.
    for (float found : {0.0f, 0.3f}) {
        engine::Time::SetTimeScale(found);
        entry->gameObject().SetActive(false);
        entry->gameObject().SetActive(true);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), found);
        EXPECT_EQ(RewardedLoadingAds::ins.Get(), entry.Get());
    }
}

} // namespace
