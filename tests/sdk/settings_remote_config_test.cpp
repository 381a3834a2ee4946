#include "sdk/settings_remote_config.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "tests/app/temp_dir.h"

namespace sdk {
namespace {

class SettingsRemoteConfigTest : public ::testing::Test {
protected:
    SettingsRemoteConfigTest() {
        config_.settingsPath = (dir_ / "remote.json").string();
        config_.SubscribeFetchCompleted([this](const ConfigResponse& r) { origins_.push_back(r.requestOrigin); });
    }
    void Fetch() {
        config_.FetchConfigs({}, {});
        engine_.Step(0.02f);
    }

    TempDir dir_;
    engine::CapturingLogSink log_;
    engine::Engine engine_;
    SettingsRemoteConfig config_;
    std::vector<ConfigOrigin> origins_;
};

TEST_F(SettingsRemoteConfigTest, ReadsTypedValuesAndGivesTheDefaultForAnotherType) {
    WriteFile(dir_ / "remote.json", R"({"on": true, "seconds": 12.5, "name": "x", "count": 3})");
    Fetch();

    EXPECT_TRUE(config_.GetBool("on", false));
    EXPECT_FLOAT_EQ(config_.GetFloat("seconds", 0), 12.5f);
    EXPECT_FLOAT_EQ(config_.GetFloat("count", 0), 3);
    EXPECT_EQ(config_.GetString("name", "d"), "x");
    EXPECT_TRUE(config_.GetBool("name", true)) << "a string read as a bool gives the default";
    EXPECT_EQ(config_.GetString("on", "d"), "d");
    EXPECT_EQ(config_.GetString("missing", "d"), "d");
    EXPECT_EQ(origins_, (std::vector<ConfigOrigin>{ConfigOrigin::Remote}));
}

TEST_F(SettingsRemoteConfigTest, OnlyAFetchThatReadsTheFileOrHasNoneToReadSucceeds) {
    std::vector<bool> succeeded;
    config_.SubscribeFetchCompleted([&succeeded](const ConfigResponse& r) { succeeded.push_back(r.succeeded); });
    Fetch(); // the file is missing
    WriteFile(dir_ / "remote.json", R"({"on": true})");
    Fetch();
    WriteFile(dir_ / "remote.json", "{ not json");
    Fetch();
    config_.settingsPath.clear(); // no remote side at all
    Fetch();

    EXPECT_EQ(succeeded, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(origins_, (std::vector<ConfigOrigin>{ConfigOrigin::Default, ConfigOrigin::Remote, ConfigOrigin::Cached,
                                                   ConfigOrigin::Cached}));
}

TEST_F(SettingsRemoteConfigTest, WithNoFileConfiguredTheDefaultsAreAGoodAnswer) {
    config_.settingsPath.clear();
    std::vector<bool> succeeded;
    config_.SubscribeFetchCompleted([&succeeded](const ConfigResponse& r) { succeeded.push_back(r.succeeded); });
    Fetch();
    EXPECT_EQ(succeeded, std::vector<bool>{true});
    EXPECT_EQ(origins_, std::vector<ConfigOrigin>{ConfigOrigin::Default});
}

TEST_F(SettingsRemoteConfigTest, TheAnswerComesOnTheMainThreadQueueNotInsideTheCall) {
    config_.FetchConfigs({}, {});
    EXPECT_TRUE(origins_.empty());
    engine_.Step(0.02f);
    EXPECT_EQ(origins_, (std::vector<ConfigOrigin>{ConfigOrigin::Default}));
}

TEST_F(SettingsRemoteConfigTest, ABrokenFileAfterAGoodOneAnswersFromTheCache) {
    WriteFile(dir_ / "remote.json", R"({"on": true})");
    Fetch();
    WriteFile(dir_ / "remote.json", "{ not json");
    Fetch();

    EXPECT_EQ(origins_, (std::vector<ConfigOrigin>{ConfigOrigin::Remote, ConfigOrigin::Cached}));
    EXPECT_TRUE(config_.GetBool("on", false));
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Warning), 1);
}

} // namespace
} // namespace sdk
