/*
 * Checks which ad a panel asks for when it becomes active, and what banners, the medium rectangle
 * and the hint label do as their objects switch on and off. The constructor brings up both
 * networks with interstitials allowed on each, so a test only sets its switches, activates an
 * object and compares the units that were opened.
 */
#include "game/ads/ad_request_scripts.h"

#include <gtest/gtest.h>

#include "tests/game/ads/ads_fixture.h"

namespace {

using ads_test::AdsFixture;

class AdRequestScriptsTest : public AdsFixture {
protected:
    AdRequestScriptsTest() {
        engine.LoadSceneNow("MainMenu");
        Make();
        Switches().AdInter = true;
        ads->isAdmobInter = true;
        // Assigned by hand because Make() leaves the static instance unset; the fixture's
        // destructor resets it.
        RemoteConfigurationSetting::instance = remote;
        StartSecondNetwork();
        StartMediation();
    }
    // A panel that appears with the given flags.
    void Appear(const std::function<void(ShowInterstitialAdsScipt&)>& flags) {
        engine::GameObject& panel = engine.CreateObject("Panel");
        // Kept inactive until the flags are set, so that the component finds them in place when
        // the panel appears.
        panel.SetActive(false);
        flags(panel.AddComponent<ShowInterstitialAdsScipt>());
        panel.SetActive(true);
    }
    std::vector<std::string> Shown() const {
        // Mediation units come first whatever the real order, so a mixed result does not tell
        // which network opened first.
        std::vector<std::string> shown = mediation.displayedFullScreenAds();
        for (const std::string& unit : second.openedFullScreenAds()) shown.push_back(unit);
        return shown;
    }
};

TEST_F(AdRequestScriptsTest, ASetFlagWhoseSwitchIsOffLetsTheSearchGoOnToTheEventFlags) {
    Switches().IsExitAds = true;
    Appear([](ShowInterstitialAdsScipt& s) {
        s.IsMainMenuTwoAds = true;
        s.IsExitAds = true;
    });
    EXPECT_EQ(Shown(), std::vector<std::string>{"inter"});
}

TEST_F(AdRequestScriptsTest, AMenuSlotUsesTheSecondNetworkWhenItsSwitchSaysSo) {
    // Slot four is switched on as well; if the search went on after slot three, a second unit
    // would be listed.
    Switches().thirdMenuAd = Switches().thirdMenuAdAdmob = Switches().FourthMenuAd = true;
    Appear([](ShowInterstitialAdsScipt& s) {
        s.IsMainMenuThreeAds = true;
        s.IsMainMenuFourthAds = true;
    });
    EXPECT_EQ(Shown(), std::vector<std::string>{"admob-inter"}) << "only the first chosen slot asks";
}

TEST_F(AdRequestScriptsTest, NoSwitchOnMeansNoRequest) {
    Appear([](ShowInterstitialAdsScipt& s) {
        s.IsMainMenuOneAds = s.IsPauesAds = s.IsLevelFailAds = s.IsLevelCompleteAds = s.IsGameOtherAds = true;
    });
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AdRequestScriptsTest, BannersAndTheMediumRectangleFollowTheirObjects) {
    Switches().AdBanner = Switches().AdMrec = true;
    // The constructor started mediation with these two switches off, so it is started again now
    // that they are on.
    StartMediation();
    engine::GameObject& object = engine.CreateObject("Panel");
    object.SetActive(false);
    object.AddComponent<ShowBannerAds>();
    object.AddComponent<ShowMediumRectangle>();
    object.SetActive(true);
    EXPECT_TRUE(mediation.IsViewVisible("banner-1"));
    EXPECT_TRUE(mediation.IsViewVisible("mrec"));
    object.SetActive(false);
    EXPECT_FALSE(mediation.IsViewVisible("mrec"));
    EXPECT_TRUE(mediation.IsViewVisible("banner-1")) << "nothing hides the banner";
}

TEST_F(AdRequestScriptsTest, TheAdHintLabelSwitchesItselfOffUnlessTheSwitchIsOn) {
    engine::GameObject& label = engine.CreateObject("Adtext");
    label.AddComponent<Adtext>();
    EXPECT_FALSE(label.activeSelf());
    Switches().IsShowAdtext = true;
    label.SetActive(true);
    EXPECT_TRUE(label.activeSelf());
}

} // namespace
