/*
 * Runs a configuration service that reads its "remote" values from a JSON file, and checks what it
 * answers as that file appears, changes or breaks. A fetch is queued and completed by the next
 * engine step, which reports an origin and a success flag to the subscribers; the typed getters
 * then read the values now held. Values from a good fetch stay in use when a later one fails, so
 * the order of fetches within a test decides whether the origin is Default, Remote or Cached.
 * Problems in the file show up as warnings in the captured log.
 */
#include "sdk/settings_remote_config.h"

#include <filesystem>
#include <ostream>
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
    // Only the path is set and no file is written, so a test that fetches straight away meets a
    // missing file. The first subscriber records one origin per completed fetch.
    SettingsRemoteConfigTest() {
        config_.settingsPath = (dir_ / "remote.json").string();
        config_.SubscribeFetchCompleted([this](const ConfigResponse& r) { origins_.push_back(r.requestOrigin); });
    }
    // Steps once so that the subscribers have run and the new values are readable when this
    // returns.
    void Fetch() {
        config_.FetchConfigs({}, {});
        engine_.Step(0.02f);
    }

    TempDir dir_;
    engine::CapturingLogSink log_;
    engine::Engine engine_;
    SettingsRemoteConfig config_;
    std::vector<ConfigOrigin> origins_;
    // What one completed fetch made readable, taken inside the completion handler.
    struct Read {
        bool adInter;
        float adTime;
        std::string someKey;
        bool adBanner;
    };
    std::vector<Read> reads_;
};

TEST_F(SettingsRemoteConfigTest, ReadsTypedValuesAndGivesTheDefaultForAnotherType) {
    WriteFile(dir_ / "remote.json", R"({"on": true, "seconds": 12.5, "name": "x", "count": 3})");
    Fetch();

    EXPECT_TRUE(config_.GetBool("on", false));
    EXPECT_FLOAT_EQ(config_.GetFloat("seconds", 0), 12.5f);
    // A whole number is accepted as a float: 3 is read as 3.0 and not replaced by the default.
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
    // Good values are already held from the second fetch, so with no path the answer is Cached and
    // counts as failed. The next test clears the path before anything was read and gets Default
    // with success.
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
    // The file was never written, so the answer that arrives has the origin Default.
    EXPECT_EQ(origins_, (std::vector<ConfigOrigin>{ConfigOrigin::Default}));
}

TEST_F(SettingsRemoteConfigTest, ABrokenFileAfterAGoodOneAnswersFromTheCache) {
    WriteFile(dir_ / "remote.json", R"({"on": true})");
    Fetch();
    WriteFile(dir_ / "remote.json", "{ not json");
    Fetch();

    EXPECT_EQ(origins_, (std::vector<ConfigOrigin>{ConfigOrigin::Remote, ConfigOrigin::Cached}));
    // The default passed in is false, so true can only come from the first file's values, which
    // the broken one did not wipe.
    EXPECT_TRUE(config_.GetBool("on", false));
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Warning), 1);
}

// What the game cannot use is one warning each, however often it is fetched
// and read: a wrong type (read as the default), an unknown key, a repeat.
TEST_F(SettingsRemoteConfigTest, WarnsOnceEachAboutWhatTheGameCannotUse) {
    // As the game does: every value it uses read as the fetch completes.
    config_.SubscribeFetchCompleted([this](const ConfigResponse&) {
        // The defaults matter here: "AdBanner" is read with true while the file says false, so
        // getting false proves that the value came from the file. The other three have the wrong
        // type and must come back as the defaults given here.
        reads_.push_back({config_.GetBool("AdInter", false), config_.GetFloat("GamePlayAdTime", 0),
                          config_.GetString("someKey", "defaultValue"), config_.GetBool("AdBanner", true)});
    });
    WriteFile(dir_ / "remote.json",
              R"({"AdInter": "true", "GamePlayAdTime": false, "someKey": 7, "AdBanner": false, "AdBaner": true,
                  "AdBanner": false})");
    Fetch();
    // The same file is fetched and read a second time. This must give the same values and add
    // nothing to the five warnings expected below.
    Fetch();

    ASSERT_EQ(reads_.size(), 2u);
    for (const Read& read : reads_) {
        EXPECT_FALSE(read.adInter);
        EXPECT_EQ(read.adTime, 0);
        EXPECT_EQ(read.someKey, "defaultValue");
        EXPECT_FALSE(read.adBanner) << "a value of the right type is read";
    }
    const std::string file = "Remote configuration '" + config_.settingsPath + "': ";
    // The order is checked too. The repeated key is first, the wrong types follow in the order the
    // handler reads them, and the unknown key is last.
    EXPECT_EQ(log_.TextsAtLevel(engine::LogLevel::Warning),
              (std::vector<std::string>{file + "duplicate key \"AdBanner\" (the last one is read)",
                                        file + "\"AdInter\" must be true or false, not a string (read as false)",
                                        file + "\"GamePlayAdTime\" must be a number, not true or false (read as 0.0)",
                                        file + "\"someKey\" must be a string, not a number (read as \"defaultValue\")",
                                        file + "unknown key \"AdBaner\" (ignored)"}));
}

// Mid-game, a remote values file that went bad is one warning saying why, and
// the last good values stay in use. (A missing one is a plain failed fetch,
// which the game reports.)
struct BadRemoteFile {
    // Becomes part of the test's name through the generator below, so it must be unique and made
    // of letters, digits or underscores.
    const char* name;
    // Puts the bad thing at the given path. It is a plain function pointer, so the lambdas in the
    // table cannot capture anything.
    void (*make)(const std::filesystem::path&);
    // A part of the warning that is to be found in it, not the whole text.
    const char* why;
};

void PrintTo(const BadRemoteFile& file, std::ostream* out) { *out << file.name; }

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BadRemoteFileTest : public SettingsRemoteConfigTest, public ::testing::WithParamInterface<BadRemoteFile> {};

TEST_P(BadRemoteFileTest, KeepsTheLastValuesWithAWarning) {
    WriteFile(dir_ / "remote.json", R"({"on": true, "seconds": 4})");
    Fetch();
    // The good file has to go first, because the Directory case cannot create a directory where a
    // file of that name exists.
    std::filesystem::remove(dir_ / "remote.json");
    GetParam().make(dir_ / "remote.json");
    Fetch();

    EXPECT_EQ(origins_, (std::vector<ConfigOrigin>{ConfigOrigin::Remote, ConfigOrigin::Cached}));
    EXPECT_TRUE(config_.GetBool("on", false));
    EXPECT_FLOAT_EQ(config_.GetFloat("seconds", 0), 4);
    // An assertion that ends the test, since the next line takes the first element and would read
    // past an empty list.
    ASSERT_EQ(log_.CountAtLevel(engine::LogLevel::Warning), 1);
    const std::string warning = log_.TextsAtLevel(engine::LogLevel::Warning)[0];
    EXPECT_NE(warning.find(GetParam().why), std::string::npos) << warning;
    EXPECT_NE(warning.find("keeping the last values read"), std::string::npos) << warning;
}

// Each case fails for a different reason. The brackets in NestedDeep are balanced, so depth is the
// only thing wrong with it, while Truncated breaks off inside a word and is not JSON at all.
INSTANTIATE_TEST_SUITE_P(
    Files, BadRemoteFileTest,
    ::testing::Values(
        BadRemoteFile{"Directory", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
                      "it is a directory"},
        BadRemoteFile{"NotAnObject", [](const std::filesystem::path& path) { WriteFile(path, "[1]"); },
                      "it is not a JSON object"},
        BadRemoteFile{"NestedDeep",
                      [](const std::filesystem::path& path) {
                          WriteFile(path, "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
                      },
                      "nested deeper than 32 levels"},
        BadRemoteFile{"Truncated", [](const std::filesystem::path& path) { WriteFile(path, R"({"on": fal)"); },
                      "it is not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sdk
