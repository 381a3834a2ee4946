#include "game/services/remote_configuration_setting.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "game/ads/ads_manager.h"
#include "sdk/settings_remote_config.h"
#include "tests/app/temp_dir.h"
#include "tests/game/ads/ads_fixture.h"

namespace {

// The switches with a settings file as the remote side, and the run's ad
// manager on simulated networks, on an object of its own so that the switches
// can go without it.
class RemoteConfigurationSettingTest : public ads_test::AdsFixture {
protected:
    RemoteConfigurationSettingTest() {
        config_.settingsPath = (dir_ / "remote.json").string();
        sdk::InstallRemoteConfig(&config_);
    }
    ~RemoteConfigurationSettingTest() override { sdk::InstallRemoteConfig(nullptr); }
    RemoteConfigurationSetting& MakeSwitches(bool withAdManager = true) {
        setting_ = &engine.CreateObject("RemoteConfig").AddComponent<RemoteConfigurationSetting>();
        if (withAdManager) {
            ads = &engine.CreateObject("Ads_Manager").AddComponent<Ads_Manager>();
            ads->remoteSetting = setting_;
        }
        return *setting_;
    }
    void Remote(std::string_view json) { WriteFile(dir_ / "remote.json", json); }
    // The ad manager's three network choices as the switches set them.
    std::string Choices() const {
        return std::string(ads->isAdmobBanner ? "B" : "-") + (ads->isAdmobAppOpen ? "O" : "-") +
               (ads->isAdmobInter ? "I" : "-");
    }
    // How often each network was started.
    int SecondNetworkStarts() const { return log.Count("KV >> Admob consent is send"); }
    int MediationStarts() const { return log.Count("Initializing the mediation network"); }

    TempDir dir_;
    sdk::SettingsRemoteConfig config_;
    engine::Ref<RemoteConfigurationSetting> setting_;
};

TEST_F(RemoteConfigurationSettingTest, AFetchSetsEverySwitchFromItsKeyAndStartsBothNetworks) {
    Remote(R"({"AdBanner": true, "AdmobBanner": true, "AdmobIntertital": true, "ShowOnlyTwoAdsPanal": true,
               "GamePlayAdTime": 30, "someKey": "hello"})");
    RemoteConfigurationSetting& setting = MakeSwitches();
    setting.AdInter = true;          // no remote value: it becomes false
    setting.AdBannerAdaptive = true; // never fetched: it stays

    Frames(4);

    EXPECT_EQ(RemoteConfigurationSetting::instance.Get(), &setting);
    EXPECT_TRUE(setting.AdBanner);
    EXPECT_TRUE(setting.ShowOnlyTwoAdsPanal);
    EXPECT_FALSE(setting.AdInter);
    EXPECT_TRUE(setting.AdBannerAdaptive);
    EXPECT_FLOAT_EQ(setting.GamePlayAdTime, 30);
    EXPECT_EQ(Choices(), "B-I");
    // Both networks started, after the choices: the second network shows the banner they ask of it.
    EXPECT_TRUE(ads->isAdmobInitialized);
    EXPECT_TRUE(mediation.isInitialized());
    EXPECT_EQ(second.bannerViews().size(), 1u);
    EXPECT_EQ(second.LoadRequests("admob-open-1"), 0);
    EXPECT_TRUE(log.Contains("Using remote configuration values."));
    EXPECT_TRUE(log.Contains("Fetched value for 'someKey': hello"));
}

TEST_F(RemoteConfigurationSettingTest, WithoutAnyValuesEverySwitchIsOffAndTheNetworksStillStart) {
    RemoteConfigurationSetting& setting = MakeSwitches();
    setting.FirstAppOpen = true;

    Frames(4);

    EXPECT_FALSE(setting.FirstAppOpen);
    EXPECT_FLOAT_EQ(setting.GamePlayAdTime, 0);
    EXPECT_TRUE(log.Contains("Using default configuration values."));
    EXPECT_TRUE(log.Contains("Fetched value for 'someKey': defaultValue"));
    EXPECT_EQ(Choices(), "---");
    EXPECT_EQ(SecondNetworkStarts(), 1);
    EXPECT_EQ(MediationStarts(), 1);
    EXPECT_TRUE(mediation.isInitialized());
    EXPECT_EQ(second.LoadRequests("admob-inter"), 0);
}

TEST_F(RemoteConfigurationSettingTest, AFetchAnsweredFromTheCacheKeepsTheValuesAndStartsTheNetworksAgain) {
    Remote(R"({"AdMrec": true})");
    RemoteConfigurationSetting& setting = MakeSwitches();
    Frames(4);
    std::filesystem::remove(dir_ / "remote.json");
    ads->isAdmobBanner = true; // set by hand: the cached fetch sets the choices again

    config_.FetchConfigs({}, {});
    Frames(2);

    EXPECT_TRUE(log.Contains("Using cached configuration values."));
    EXPECT_TRUE(setting.AdMrec);
    EXPECT_EQ(Choices(), "---");
    EXPECT_EQ(SecondNetworkStarts(), 2);
    EXPECT_EQ(MediationStarts(), 2);
}

TEST_F(RemoteConfigurationSettingTest, CloudServicesThatFailAreLoggedAndTheFetchIsStillMade) {
    config_.cloudServicesFail = true;
    Remote(R"({"AdInter": true})");
    RemoteConfigurationSetting& setting = MakeSwitches();

    Frames(4);

    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(setting.AdInter);
}

TEST_F(RemoteConfigurationSettingTest, WithoutAnAdManagerTheSwitchesAreSetAndTheFaultIsLogged) {
    Remote(R"({"AdInter": true})");
    RemoteConfigurationSetting& setting = MakeSwitches(false);

    Frames(4);

    EXPECT_TRUE(setting.AdInter);
    EXPECT_TRUE(log.Contains("RemoteConfigurationSetting: no adsManager to start the ad networks"));
    EXPECT_FALSE(second.isInitialized());
    EXPECT_FALSE(mediation.isInitialized());
}

TEST_F(RemoteConfigurationSettingTest, NothingIsFetchedBeforeTheStartAndAGoneSettingHearsNoMore) {
    Remote(R"({"AdInter": true})");
    RemoteConfigurationSetting& setting = MakeSwitches();
    EXPECT_FALSE(setting.AdInter);
    Frames(4);
    ASSERT_EQ(MediationStarts(), 1);

    engine::Destroy(setting.gameObject());
    Frames(1);
    config_.FetchConfigs({}, {});
    Frames(2);

    EXPECT_EQ(SecondNetworkStarts(), 1);
    EXPECT_EQ(MediationStarts(), 1);
    EXPECT_TRUE(Ads_Manager::instance) << "the ad manager stays";
}

} // namespace
