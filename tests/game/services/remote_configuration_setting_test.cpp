#include "game/services/remote_configuration_setting.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "game/ads/ad_manager_seam.h"
#include "sdk/settings_remote_config.h"
#include "tests/app/temp_dir.h"

namespace {

constexpr float kDt = 0.02f;

// The switches with a settings file as the remote side, and an ad manager that
// writes down what it was told, in order.
class RemoteConfigurationSettingTest : public ::testing::Test {
protected:
    RemoteConfigurationSettingTest() {
        config_.settingsPath = (dir_ / "remote.json").string();
        sdk::InstallRemoteConfig(&config_);
        Corvane::AdManagerConnection ads;
        ads.setChoices = [this](const Corvane::AdNetworkChoices& c) {
            calls_.push_back(std::string("choices ") + (c.isAdmobBanner ? "B" : "-") + (c.isAdmobAppOpen ? "O" : "-") +
                             (c.isAdmobInter ? "I" : "-"));
        };
        ads.initializeAdmob = [this] { calls_.push_back("admob"); };
        ads.initializeMaxlovin = [this] { calls_.push_back("max"); };
        Corvane::ConnectAdManager(std::move(ads));
    }
    ~RemoteConfigurationSettingTest() override {
        Corvane::DisconnectAdManager();
        sdk::InstallRemoteConfig(nullptr);
    }
    RemoteConfigurationSetting& Make() {
        setting_ = &engine_.CreateObject("RemoteConfig").AddComponent<RemoteConfigurationSetting>();
        return *setting_;
    }
    void Frames(int count) {
        for (int n = 0; n < count; ++n) engine_.Step(kDt);
    }
    void Remote(std::string_view json) { WriteFile(dir_ / "remote.json", json); }

    TempDir dir_;
    std::vector<std::string> calls_;
    sdk::SettingsRemoteConfig config_;
    engine::CapturingLogSink log_;
    engine::Engine engine_;
    engine::Ref<RemoteConfigurationSetting> setting_;
};

TEST_F(RemoteConfigurationSettingTest, AFetchSetsEverySwitchFromItsKeyAndStartsBothNetworks) {
    Remote(R"({"AdBanner": true, "AdmobBanner": true, "AdmobIntertital": true, "ShowOnlyTwoAdsPanal": true,
               "GamePlayAdTime": 30, "someKey": "hello"})");
    RemoteConfigurationSetting& setting = Make();
    setting.AdInter = true;          // no remote value: it becomes false
    setting.AdBannerAdaptive = true; // never fetched: it stays

    Frames(4);

    EXPECT_EQ(RemoteConfigurationSetting::instance.Get(), &setting);
    EXPECT_TRUE(setting.AdBanner);
    EXPECT_TRUE(setting.ShowOnlyTwoAdsPanal);
    EXPECT_FALSE(setting.AdInter);
    EXPECT_TRUE(setting.AdBannerAdaptive);
    EXPECT_FLOAT_EQ(setting.GamePlayAdTime, 30);
    EXPECT_EQ(calls_, (std::vector<std::string>{"choices B-I", "admob", "max"}));
    EXPECT_TRUE(log_.Contains("Using remote configuration values."));
    EXPECT_TRUE(log_.Contains("Fetched value for 'someKey': hello"));
}

TEST_F(RemoteConfigurationSettingTest, WithoutAnyValuesEverySwitchIsOffAndTheNetworksStillStart) {
    RemoteConfigurationSetting& setting = Make();
    setting.FirstAppOpen = true;

    Frames(4);

    EXPECT_FALSE(setting.FirstAppOpen);
    EXPECT_FLOAT_EQ(setting.GamePlayAdTime, 0);
    EXPECT_TRUE(log_.Contains("Using default configuration values."));
    EXPECT_TRUE(log_.Contains("Fetched value for 'someKey': defaultValue"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"choices ---", "admob", "max"}));
}

TEST_F(RemoteConfigurationSettingTest, AFetchAnsweredFromTheCacheKeepsTheValuesAndStartsTheNetworksAgain) {
    Remote(R"({"AdMrec": true})");
    RemoteConfigurationSetting& setting = Make();
    Frames(4);
    std::filesystem::remove(dir_ / "remote.json");
    calls_.clear();

    config_.FetchConfigs({}, {});
    Frames(2);

    EXPECT_TRUE(log_.Contains("Using cached configuration values."));
    EXPECT_TRUE(setting.AdMrec);
    EXPECT_EQ(calls_, (std::vector<std::string>{"choices ---", "admob", "max"}));
}

TEST_F(RemoteConfigurationSettingTest, CloudServicesThatFailAreLoggedAndTheFetchIsStillMade) {
    config_.cloudServicesFail = true;
    Remote(R"({"AdInter": true})");
    RemoteConfigurationSetting& setting = Make();

    Frames(4);

    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(setting.AdInter);
}

TEST_F(RemoteConfigurationSettingTest, WithoutAnAdManagerTheSwitchesAreSetAndTheFaultIsLogged) {
    Corvane::DisconnectAdManager();
    Remote(R"({"AdInter": true})");
    RemoteConfigurationSetting& setting = Make();

    Frames(4);

    EXPECT_TRUE(setting.AdInter);
    EXPECT_TRUE(log_.Contains("RemoteConfigurationSetting: no adsManager to start the ad networks"));
    EXPECT_TRUE(calls_.empty());
}

TEST_F(RemoteConfigurationSettingTest, NothingIsFetchedBeforeTheStartAndAGoneSettingHearsNoMore) {
    Remote(R"({"AdInter": true})");
    RemoteConfigurationSetting& setting = Make();
    EXPECT_FALSE(setting.AdInter);
    Frames(4);
    calls_.clear();

    engine::Destroy(setting.gameObject());
    Frames(1);
    config_.FetchConfigs({}, {});
    Frames(2);

    EXPECT_TRUE(calls_.empty());
}

} // namespace
