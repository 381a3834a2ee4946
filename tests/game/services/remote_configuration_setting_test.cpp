/*
 * Checks how RemoteConfigurationSetting copies fetched values into its switches, passes three
 * choices to the ad manager and has it start the ad networks when a fetch completes, even a failed
 * one. The fixture installs a remote side that reads remote.json from a temporary folder, so a
 * test writes the file, builds the objects with MakeSwitches and then runs frames for the start
 * and the fetch. ForgetfulRemote replaces that side where a test must decide when and how a fetch
 * ends. A table of keys then drives one test per key.
 */
#include "game/services/remote_configuration_setting.h"

#include <filesystem>
#include <functional>
#include <iterator>
#include <string_view>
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
    // The installed pointer refers to config_, a member, so it is taken out here, before the
    // members are destroyed.
    ~RemoteConfigurationSettingTest() override { sdk::InstallRemoteConfig(nullptr); }
    // Without an ad manager, ads is not set here, so such a test must not call Choices. Values
    // assigned to the returned setting before the first frame stand in for those saved in the
    // scene.
    RemoteConfigurationSetting& MakeSwitches(bool withAdManager = true) {
        setting_ = &engine.CreateObject("RemoteConfig").AddComponent<RemoteConfigurationSetting>();
        if (withAdManager) {
            ads = &engine.CreateObject("Ads_Manager").AddComponent<Ads_Manager>();
            ads->remoteSetting = setting_;
        }
        return *setting_;
    }
    // Has to come before the frames that fetch. A test that never calls it has no file, and its
    // fetch fails.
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

    // The start, the fetch and its completion happen within these frames; until then the switches
    // hold the values set above.
    Frames(4);

    EXPECT_EQ(RemoteConfigurationSetting::instance.Get(), &setting);
    EXPECT_TRUE(setting.AdBanner);
    EXPECT_TRUE(setting.ShowOnlyTwoAdsPanal);
    EXPECT_FALSE(setting.AdInter);
    EXPECT_TRUE(setting.AdBannerAdaptive);
    EXPECT_FLOAT_EQ(setting.GamePlayAdTime, 30);
    // The file turns on AdmobBanner and AdmobIntertital but lacks AdmobAppOpen, hence the gap in
    // the middle.
    EXPECT_EQ(Choices(), "B-I");
    // Both networks started, after the choices: the second network shows the banner they ask of it.
    EXPECT_TRUE(ads->isAdmobInitialized);
    EXPECT_TRUE(mediation.isInitialized());
    EXPECT_EQ(second.bannerViews().size(), 1u);
    // The app-open choice is off, so no such ad may have been requested by the start.
    EXPECT_EQ(second.LoadRequests("admob-open-1"), 0);
    EXPECT_TRUE(log.Contains("Using remote configuration values."));
    EXPECT_TRUE(log.Contains("Fetched value for 'someKey': hello"));
}

TEST_F(RemoteConfigurationSettingTest, AFailedFetchIsAWarningAndKeepsTheSceneValuesAndTheNetworksStillStart) {
    // No file is written, which makes the fetch fail. The two values set next differ from false
    // and 0, so a reset to defaults would show.
    RemoteConfigurationSetting& setting = MakeSwitches();
    setting.FirstAppOpen = true;
    setting.GamePlayAdTime = 45;

    Frames(4);

    EXPECT_TRUE(setting.FirstAppOpen);
    EXPECT_FLOAT_EQ(setting.GamePlayAdTime, 45);
    EXPECT_TRUE(log.Contains("Using default configuration values."));
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Remote configuration: the fetch failed; the switches keep their last values"));
    // The choices come from the switches, and the Admob ones were left false here.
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
    // With the file gone the second fetch cannot read it, and what the first one brought is left
    // to answer from.
    std::filesystem::remove(dir_ / "remote.json");
    ads->isAdmobBanner = true; // set by hand: the cached fetch sets the choices again

    // Called on the remote side directly; the setting is still subscribed and hears the
    // completion.
    config_.FetchConfigs({}, {});
    Frames(2);

    EXPECT_TRUE(log.Contains("Using cached configuration values."));
    EXPECT_TRUE(log.Contains("Remote configuration: the fetch failed; the switches keep their last values"));
    EXPECT_TRUE(setting.AdMrec);
    // The banner set by hand is off again, since the choices were taken afresh from the switches
    // and the file had turned on only AdMrec.
    EXPECT_EQ(Choices(), "---");
    EXPECT_EQ(SecondNetworkStarts(), 2);
    EXPECT_EQ(MediationStarts(), 2);
}

TEST_F(RemoteConfigurationSettingTest, CloudServicesThatFailAreLoggedAndTheFetchIsStillMade) {
    config_.cloudServicesFail = true;
    Remote(R"({"AdInter": true})");
    RemoteConfigurationSetting& setting = MakeSwitches();

    Frames(4);

    // The single error is that of the cloud services; AdInter turning true shows that the fetch
    // went ahead regardless.
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(setting.AdInter);
}

TEST_F(RemoteConfigurationSettingTest, WithoutAnAdManagerTheSwitchesAreSetAndTheFaultIsLogged) {
    Remote(R"({"AdInter": true})");
    RemoteConfigurationSetting& setting = MakeSwitches(false);

    Frames(4);

    EXPECT_TRUE(setting.AdInter);
    EXPECT_TRUE(log.Contains("RemoteConfigurationSetting: no adsManager to start the ad networks"));
    // The networks are started through the ad manager, so without one neither may come up.
    EXPECT_FALSE(second.isInitialized());
    EXPECT_FALSE(mediation.isInitialized());
}

TEST_F(RemoteConfigurationSettingTest, NothingIsFetchedBeforeTheStartAndAGoneSettingHearsNoMore) {
    Remote(R"({"AdInter": true})");
    RemoteConfigurationSetting& setting = MakeSwitches();
    // No frame has run yet, so the value waiting in the file must not have arrived.
    EXPECT_FALSE(setting.AdInter);
    Frames(4);
    ASSERT_EQ(MediationStarts(), 1);

    engine::Destroy(setting.gameObject());
    // Lets the destruction go through before the next fetch, so the completion finds no listener
    // of the destroyed setting.
    Frames(1);
    config_.FetchConfigs({}, {});
    Frames(2);

    // The counts stay at the 1 reached before the destruction, although another fetch has
    // completed since.
    EXPECT_EQ(SecondNetworkStarts(), 1);
    EXPECT_EQ(MediationStarts(), 1);
    EXPECT_TRUE(Ads_Manager::instance) << "the ad manager stays";
}

// A remote side whose failed fetch reads as nothing but defaults, as a real
// service can answer.
class ForgetfulRemote final : public sdk::RemoteConfig {
public:
    // Reports success inside the call itself, not on a later frame.
    void InitializeCloudServices(std::function<void(bool, std::string)> done) override { done(true, {}); }
    // Keeps a single listener: a second subscription would replace the first, and each gets the
    // same number.
    Subscription SubscribeFetchCompleted(FetchListener listener) override {
        listener_ = std::move(listener);
        return 1;
    }
    void UnsubscribeFetchCompleted(Subscription) override { listener_ = nullptr; }
    // Does nothing, so a fetch ends only when the test calls Complete.
    void FetchConfigs(sdk::UserAttributes, sdk::AppAttributes) override {}
    // After a failed completion each key gives the caller's fallback, so a setting that read its
    // values again then would lose the good ones.
    bool GetBool(std::string_view key, bool fallback) const override {
        return succeed_ && key == "AdInter" ? true : fallback;
    }
    float GetFloat(std::string_view key, float fallback) const override {
        return succeed_ && key == "GamePlayAdTime" ? 30.0f : fallback;
    }
    std::string GetString(std::string_view, std::string_view fallback) const override { return std::string(fallback); }

    void Complete(bool succeed) {
        // Set before the listener is called, because the listener reads values back through
        // GetBool and GetFloat during that call.
        succeed_ = succeed;
        if (listener_) listener_({succeed ? sdk::ConfigOrigin::Remote : sdk::ConfigOrigin::Default, succeed, {}});
    }

private:
    FetchListener listener_;
    bool succeed_ = false;
};

TEST_F(RemoteConfigurationSettingTest, AFailedFetchAfterAGoodOneKeepsTheGoodValues) {
    ForgetfulRemote remote;
    // Has to happen before the first frame, so that the setting subscribes to this remote and not
    // to config_.
    sdk::InstallRemoteConfig(&remote);
    RemoteConfigurationSetting& setting = MakeSwitches();
    // The setting subscribes while starting; a Complete before that would find no listener and do
    // nothing.
    Frames(2);
    remote.Complete(true);
    ASSERT_TRUE(setting.AdInter);
    ASSERT_EQ(MediationStarts(), 1);
    ads->isAdmobInter = true; // set by hand: the failed fetch sets the choices again

    remote.Complete(false);
    Frames(2);

    // A fresh read after the failure would have given AdInter false and GamePlayAdTime 0, so these
    // show that the values were left alone.
    EXPECT_TRUE(setting.AdInter);
    EXPECT_FLOAT_EQ(setting.GamePlayAdTime, 30);
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Warning), 1);
    EXPECT_EQ(Choices(), "---");
    EXPECT_EQ(SecondNetworkStarts(), 2);
    EXPECT_EQ(MediationStarts(), 2);
    // remote ends with this function, so the installed pointer is moved off it first.
    sdk::InstallRemoteConfig(&config_);
}

TEST_F(RemoteConfigurationSettingTest, OutsideTextInTheLogNeverStartsALineOfItsOwn) {
    // In a raw string the backslash and n reach the file as a JSON escape, which the parser turns
    // into a real line break inside the value.
    Remote(R"({"someKey": "hello\n[error] forged line"})");
    MakeSwitches();

    Frames(4);

    EXPECT_TRUE(log.Contains("Fetched value for 'someKey': hello[error] forged line"));
    // Looks at each logged line, since the same value could also reach the log through another
    // message.
    for (const engine::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
}

// One row per remote key: the key alone set remotely turns on its own field
// and no other.
using Switch = bool RemoteConfigurationSetting::*;
// Ties a remote key to the field it sets. The field is a pointer to member, so the table needs no
// object, and setting.*field reads or writes it on a given setting.
struct KeyCase {
    const char* key;
    Switch field; // null for GamePlayAdTime
};

// The keys also become test names below, so each must be unique and made of characters gtest
// accepts in a name.
const KeyCase kKeys[] = {
    {"FirstAppOpen", &RemoteConfigurationSetting::FirstAppOpen},
    {"FirstAppOpen2", &RemoteConfigurationSetting::FirstAppOpen2},
    {"FirstAppOpen3", &RemoteConfigurationSetting::FirstAppOpen3},
    {"InGameAppOpen", &RemoteConfigurationSetting::InGameAppOpen},
    {"InGameAppOpen2", &RemoteConfigurationSetting::InGameAppOpen2},
    {"InGameAppOpen3", &RemoteConfigurationSetting::InGameAppOpen3},
    {"AdAppopen", &RemoteConfigurationSetting::AdAppopen},
    {"AppOpenAd2", &RemoteConfigurationSetting::AppOpenAd2},
    {"AppOpenAd3", &RemoteConfigurationSetting::AppOpenAd3},
    {"AdmobAppOpen", &RemoteConfigurationSetting::AdmobAppOpen},
    {"OpenAdBeforeInter", &RemoteConfigurationSetting::OpenAdBeforeInter},
    {"OpenAdBeforeInter2", &RemoteConfigurationSetting::OpenAdBeforeInter2},
    {"IsMainMenuAppOpen", &RemoteConfigurationSetting::IsMainMenuAppOpen},
    {"IsGamePlayAppOpen", &RemoteConfigurationSetting::IsGamePlayAppOpen},
    {"AdmobAdInterClose", &RemoteConfigurationSetting::AdmobAdInterClose},
    {"AdmobIntertital", &RemoteConfigurationSetting::AdmobIntertital},
    {"AdmobBanner", &RemoteConfigurationSetting::AdmobBanner},
    {"AdBanner", &RemoteConfigurationSetting::AdBanner},
    {"AdBanner2", &RemoteConfigurationSetting::AdBanner2},
    {"AdMrec", &RemoteConfigurationSetting::AdMrec},
    {"AdInter", &RemoteConfigurationSetting::AdInter},
    {"FirstMenuAd", &RemoteConfigurationSetting::FirstMenuAd},
    {"SecondMenuAd", &RemoteConfigurationSetting::SecondMenuAd},
    {"thirdMenuAd", &RemoteConfigurationSetting::thirdMenuAd},
    {"FourthMenuAd", &RemoteConfigurationSetting::FourthMenuAd},
    {"FiveMenuAd", &RemoteConfigurationSetting::FiveMenuAd},
    {"SixMenuAd", &RemoteConfigurationSetting::SixMenuAd},
    {"FirstMenuAdAdmob", &RemoteConfigurationSetting::FirstMenuAdAdmob},
    {"SecondMenuAdAdmob", &RemoteConfigurationSetting::SecondMenuAdAdmob},
    {"thirdMenuAdAdmob", &RemoteConfigurationSetting::thirdMenuAdAdmob},
    {"FourthMenuAdAdmob", &RemoteConfigurationSetting::FourthMenuAdAdmob},
    {"FiveMenuAdAdmob", &RemoteConfigurationSetting::FiveMenuAdAdmob},
    {"SixMenuAdAdmob", &RemoteConfigurationSetting::SixMenuAdAdmob},
    {"IsOtherAds", &RemoteConfigurationSetting::IsOtherAds},
    {"IsExitAds", &RemoteConfigurationSetting::IsExitAds},
    {"IsCompleteAds", &RemoteConfigurationSetting::IsCompleteAds},
    {"IsFailAds", &RemoteConfigurationSetting::IsFailAds},
    {"IsPauesAds", &RemoteConfigurationSetting::IsPauesAds},
    {"IsShowAdtext", &RemoteConfigurationSetting::IsShowAdtext},
    {"AppOpenInterClose", &RemoteConfigurationSetting::AppOpenInterClose},
    {"ShowOnlyTwoAdsPanal", &RemoteConfigurationSetting::ShowOnlyTwoAdsPanal},
    {"ShowOnlyThreeAdsPanal", &RemoteConfigurationSetting::ShowOnlyThreeAdsPanal},
    {"IsSkipButtonAd", &RemoteConfigurationSetting::IsSkipButtonAd},
    {"ConvterMaxAdToAdmobAd", &RemoteConfigurationSetting::ConvterMaxAdToAdmobAd},
    {"GamePlayAdTime", nullptr},
};

// The two switches that are never fetched.
const Switch kNeverFetched[] = {&RemoteConfigurationSetting::AdBannerAdaptive,
                                &RemoteConfigurationSetting::AdmobRevenueEvent};

class RemoteKeyTest : public RemoteConfigurationSettingTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RemoteKeyTest, AKeyFetchedAloneSetsItsOwnFieldAndNoOther) {
    const KeyCase& c = GetParam();
    // A switch row writes a file such as {"AdInter": true}; the row with a null field writes the
    // number 42 instead.
    Remote(c.field ? "{\"" + std::string(c.key) + "\": true}" : std::string(R"({"GamePlayAdTime": 42})"));
    RemoteConfigurationSetting& setting = MakeSwitches();
    for (const KeyCase& other : kKeys)
        if (other.field) setting.*other.field = true; // fetched values replace every scene value

    Frames(4);

    for (const KeyCase& other : kKeys) {
        if (other.field) {
            // The two pointers match only in the row under test, so just that switch may be true.
            // In the GamePlayAdTime row c.field is null and matches none, so all the switches must
            // have become false.
            EXPECT_EQ(setting.*other.field, other.field == c.field) << other.key;
        }
    }
    // A number missing from the file reads as 0, so a switch row expects 0 and only its own row
    // expects 42.
    EXPECT_FLOAT_EQ(setting.GamePlayAdTime, c.field ? 0.0f : 42.0f);
    // These were not set to true above, so they must still be false whichever key arrives.
    for (Switch never : kNeverFetched) EXPECT_FALSE(setting.*never);
}

INSTANTIATE_TEST_SUITE_P(Keys, RemoteKeyTest, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.key); });

TEST(RemoteKeyTable, CoversEverySwitchOnce) {
    // 44 switches plus GamePlayAdTime. Adding a key to the table means raising this count too.
    EXPECT_EQ(std::size(kKeys), 45u);
    for (const KeyCase& a : kKeys) {
        for (const KeyCase& b : kKeys) {
            // Comparing addresses skips a row paired with itself. The null field is skipped for a,
            // and as b it can never equal a real field, so a failure means that two keys share one
            // switch.
            if (&a != &b && a.field) {
                EXPECT_NE(a.field, b.field) << a.key << " and " << b.key;
            }
        }
    }
}

} // namespace
