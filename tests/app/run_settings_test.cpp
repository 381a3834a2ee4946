/*
 * Checks how a JSON settings file is loaded: what it puts in use, what it leaves alone and which
 * message a refused file gives. Results arrive by two routes, the `RunSettings` that the loader
 * fills and the process-wide settings for placements, web pages and the probe address, so the
 * tests look at both. The fixture writes the file into its own temporary directory, loads it, and
 * resets the shared settings when the test ends. Refused files are run from a table, one test per
 * row.
 */
#include "app/run_settings.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/ads/ad_placements.h"
#include "game/frontend/menu_web_pages.h"
#include "game/services/internet_probe.h"
#include "sdk/settings_remote_config.h"
#include "tests/app/temp_dir.h"

namespace {

// The settings in use are process-wide: each test puts them back.
class RunSettingsTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT as well, since gtest makes and destroys a fixture for each test.
    // Without it a probe address set by one test would still be there for
    // AnEmptyObjectChangesNothing, which expects none when both run in one process. A new
    // process-wide setting that these tests change needs its reset here.
    ~RunSettingsTest() override {
        AdPlacementsSettings() = {};
        WebPagesSettings() = DefaultWebPages();
        InternetProbeAddress().clear();
        sdk::SettingsRemoteConfig::Shared().settingsPath.clear();
    }
    // Each call writes the same settings.json again, but `settings_` and `error_` are not cleared
    // in between, so a second load in one test starts from what the first one left.
    bool Load(std::string_view json) {
        WriteFile(dir_ / "settings.json", json);
        return LoadRunSettings(dir_ / "settings.json", settings_, error_);
    }

    TempDir dir_;
    RunSettings settings_;
    std::string error_;
};

// Both paths in the JSON are bare file names, while the files lie in `dir_`: the load works only
// if relative paths are taken from the settings file's own directory, not from the working
// directory.
TEST_F(RunSettingsTest, PutsThePlacementsRemoteValuesNetworksAndPagesInUse) {
    WriteFile(dir_ / "placements.json", R"({"LovinSdkKey": "key", "LovinInterstitial": "inter"})");
    WriteFile(dir_ / "remote.json", "{}");
    ASSERT_TRUE(Load(R"({"adPlacements": "placements.json", "remoteConfig": "remote.json",
                         "mediation": {"fillRate": 0.5, "seed": 9},
                         "webPages": {"privacyPolicyPage": "https://example.org/privacy"}})"))
        << error_;

    EXPECT_EQ(AdPlacementsSettings().LovinSdkKey, "key");
    EXPECT_EQ(AdPlacementsSettings().LovinInterstitial, "inter");
    // The remote values come back as a path for the caller; the shared remote config must stay
    // untouched by the load.
    EXPECT_EQ(settings_.remoteValues, dir_ / "remote.json");
    EXPECT_TRUE(sdk::SettingsRemoteConfig::Shared().settingsPath.empty()) << "the run installs its own";
    // Asserted, not just expected, because the next lines dereference it.
    ASSERT_TRUE(settings_.mediation);
    EXPECT_DOUBLE_EQ(settings_.mediation->fillRate, 0.5);
    EXPECT_EQ(settings_.mediation->seed, 9u);
    EXPECT_FALSE(settings_.secondNetwork);
    EXPECT_EQ(WebPagesSettings().privacyPolicyPage, "https://example.org/privacy");
    EXPECT_EQ(WebPagesSettings().gameStorePage, DefaultWebPages().gameStorePage) << "a page not given stays";
}

TEST_F(RunSettingsTest, TheAdHoldIsSetForBothNetworksKeepingWhatElseTheySay) {
    // `secondNetwork` is absent from this JSON on purpose: the hold alone has to bring its
    // settings into being.
    ASSERT_TRUE(Load(R"({"mediation": {"fillRate": 0.5}, "adHoldSeconds": 2.5})")) << error_;
    ASSERT_TRUE(settings_.mediation);
    ASSERT_TRUE(settings_.secondNetwork) << "a network the file says nothing else of still takes the hold";
    EXPECT_FLOAT_EQ(settings_.mediation->holdSeconds, 2.5f);
    EXPECT_DOUBLE_EQ(settings_.mediation->fillRate, 0.5);
    EXPECT_FLOAT_EQ(settings_.secondNetwork->holdSeconds, 2.5f);
    // Compared with a default-made object, not a written number, so the test holds when the
    // default fill rate changes.
    EXPECT_DOUBLE_EQ(settings_.secondNetwork->fillRate, sdk::SimulatedAdSettings{}.fillRate);
}

TEST_F(RunSettingsTest, AnEmptyObjectChangesNothing) {
    ASSERT_TRUE(Load("{}")) << error_;
    EXPECT_FALSE(settings_.mediation);
    EXPECT_TRUE(settings_.remoteValues.empty());
    EXPECT_TRUE(InternetProbeAddress().empty()) << "no address of its own: nothing is probed";
}

// The probe address is the deployment's: put in use as given, and emptied
// again by an empty one (no probe).
TEST_F(RunSettingsTest, TheProbeAddressIsTheDeploymentsAndEmptyMeansNone) {
    ASSERT_TRUE(Load(R"({"internetProbe": "https://probe.example.org/answer?x=1"})")) << error_;
    EXPECT_EQ(InternetProbeAddress(), "https://probe.example.org/answer?x=1");
    // Plain http, a numeric host and a port are accepted too, and the new address replaces the
    // earlier one.
    ASSERT_TRUE(Load(R"({"internetProbe": "http://10.0.0.1:8080"})")) << error_;
    EXPECT_EQ(InternetProbeAddress(), "http://10.0.0.1:8080");
    ASSERT_TRUE(Load(R"({"internetProbe": ""})")) << error_;
    EXPECT_TRUE(InternetProbeAddress().empty());
}

// A refused address leaves the one in use as it was.
TEST_F(RunSettingsTest, ARefusedProbeAddressLeavesTheOneInUse) {
    ASSERT_TRUE(Load(R"({"internetProbe": "https://probe.example.org"})")) << error_;
    // The first load gives the address a value that is not empty; otherwise a refusal that wiped
    // it could not be told from one that left it.
    EXPECT_FALSE(Load(R"({"internetProbe": "file:///etc/passwd"})"));
    EXPECT_EQ(InternetProbeAddress(), "https://probe.example.org");
}

// One refused file. `name` becomes the end of the test's name, so it must be unique in the table
// and hold only letters, digits or underscores; `message` is a part of the expected error, not the
// whole text.
struct BadSettings {
    const char* name;
    const char* json;
    const char* message;
};

// gtest finds this when it prints a parameter, so a failing case shows its name and not the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BadSettings& c) { return out << c.name; }

// Inherits the fixture's reset, so a refused file that had changed a shared setting cannot affect
// the next case.
class BadRunSettingsTest : public RunSettingsTest, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(BadRunSettingsTest, IsRefusedWithWhy) {
    EXPECT_FALSE(Load(GetParam().json));
    EXPECT_NE(error_.find(GetParam().message), std::string::npos) << error_;
}

// The cases go from the file as a whole, through the type of each value, to its content. The
// hold's bounds are tried just outside the range: -1 and 601 against 0 to 600. In the raw string
// of ProbeWithANewline, \n is a JSON escape, so the file is valid JSON and the line break appears
// only in the parsed address.
INSTANTIATE_TEST_SUITE_P(
    Files, BadRunSettingsTest,
    ::testing::Values(BadSettings{"NotJson", "{ nope", "is not valid JSON"},
                      BadSettings{"NotAnObject", "[1, 2]", "is not a JSON object"},
                      BadSettings{"PathNotAString", R"({"adPlacements": 3})", "\"adPlacements\" must be a path"},
                      BadSettings{"MissingPlacements", R"({"adPlacements": "none.json"})",
                                  "cannot read the ad placements"},
                      BadSettings{"NetworkNotAnObject", R"({"mediation": true})", "\"mediation\" must be an object"},
                      BadSettings{"PagesNotAnObject", R"({"webPages": "x"})", "\"webPages\" must be an object"},
                      BadSettings{"ProbeNotAString", R"({"internetProbe": 1})", "\"internetProbe\" must be a string"},
                      BadSettings{"ProbeOfAFile", R"({"internetProbe": "file:///etc/passwd"})",
                                  "\"internetProbe\" must start with http:// or https://"},
                      BadSettings{"ProbeOfAShellLine", R"({"internetProbe": "https://x.org; rm -rf /"})",
                                  "\"internetProbe\" must hold no blanks or control characters"},
                      BadSettings{"ProbeWithANewline", R"({"internetProbe": "https://x.org\nHost: y"})",
                                  "must hold no blanks or control characters"},
                      BadSettings{"ProbeWithoutAHost", R"({"internetProbe": "https:///path"})",
                                  "\"internetProbe\" must name a host"},
                      BadSettings{"ProbeWithAUser", R"({"internetProbe": "https://me:pw@x.org"})",
                                  "must name a host (and no user)"},
                      BadSettings{"HoldNotANumber", R"({"adHoldSeconds": "5"})", "\"adHoldSeconds\" must be a number"},
                      BadSettings{"HoldBelowZero", R"({"adHoldSeconds": -1})", "from 0 to 600, not -1"},
                      BadSettings{"HoldOverTenMinutes", R"({"adHoldSeconds": 601})", "from 0 to 600, not 601"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunSettingsTest, AFileThatIsNotThereIsRefused) {
    // Calls the loader directly, since `Load` would first write the file.
    EXPECT_FALSE(LoadRunSettings(dir_ / "absent.json", settings_, error_));
    EXPECT_NE(error_.find("cannot read the settings file"), std::string::npos);
}

} // namespace
