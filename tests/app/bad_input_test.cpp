// Bad options, timelines and settings files given to the `caretaker` binary:
// each is refused at start with exit code 2 and a message saying what is
// wrong, or played past with a warning; never a crash or a hang.

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/caretaker_run.h"
#include "tests/app/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs the game on broken options, timelines and settings files and judges it by exit code,
// standard error and standard output. The cases sit in two tables: a BadRun must be refused with
// code 2 before it prints anything, while a WarnedRun must play on with code 0 and exactly one
// copy of its warning. Each case carries a function, not ready arguments, because its files can be
// written only once the test body has made its temporary directory. RemoteValues, Settings,
// Timeline and Options build such functions for the common shapes, and cases that need other files
// use their own lambdas. Two closing tests check how odd bytes in a clicked object's name reach
// the log.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

struct BadRun {
    // Becomes part of the GoogleTest name, so it must be unique within its table and hold only
    // letters and digits.
    const char* name;
    // Writes what the case needs into the directory and returns the options after "play".
    std::function<std::vector<std::string>(const TempDir&)> prepare;
    // Matched as a substring, so a case may name only the part of the message that matters to it.
    const char* message; // in standard error
};

// GoogleTest finds this by argument-dependent lookup; without it, a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const BadRun& run, std::ostream* out) { *out << run.name; }

// The shared valid base: one second of play and a store inside the case's own directory, so no
// saved state passes from one case to another. The options under test are added last.
std::vector<std::string> Play(const TempDir& dir, std::vector<std::string> extra) {
    std::vector<std::string> args = {"play", "--fixed-dt", "0.02", "--seconds", "1", "--store",
                                     (dir / "store.db").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// A settings file naming `remote` (and nothing else) as the remote values.
std::function<std::vector<std::string>(const TempDir&)> RemoteValues(std::string remote) {
    // Captured by value: the function runs in the test body, long after this call's parameter is
    // gone.
    return [remote](const TempDir& dir) {
        WriteFile(dir / "settings.json", R"({"remoteConfig": "remote.json"})");
        // "<dir>" and "<missing>" are markers, not file contents: the first puts a directory where
        // the file should be, the second creates nothing. Other text is written as it stands,
        // valid JSON or not.
        if (remote == "<dir>") fs::create_directory(dir / "remote.json");
        else if (remote != "<missing>") WriteFile(dir / "remote.json", remote);
        return Play(dir, {"--settings", (dir / "settings.json").string()});
    };
}

std::function<std::vector<std::string>(const TempDir&)> Settings(std::string json) {
    return [json](const TempDir& dir) {
        WriteFile(dir / "settings.json", json);
        return Play(dir, {"--settings", (dir / "settings.json").string()});
    };
}

// Takes a std::string so that a NUL inside the text survives. The case with a NUL passes the
// length 16 itself (14 characters, the NUL and the newline), because a string built from the bare
// literal would end at the NUL.
std::function<std::vector<std::string>(const TempDir&)> Timeline(std::string text) {
    return [text](const TempDir& dir) {
        WriteFile(dir / "timeline.txt", text);
        return Play(dir, {"--input", (dir / "timeline.txt").string()});
    };
}

// Leaves out Play's step and length, so that a case's own values are the only ones given:
// {"--fixed-dt", "1e39"} runs as play --store <dir>/store.db --fixed-dt 1e39.
std::function<std::vector<std::string>(const TempDir&)> Options(std::vector<std::string> options) {
    return [options](const TempDir& dir) {
        std::vector<std::string> args = {"play", "--store", (dir / "store.db").string()};
        args.insert(args.end(), options.begin(), options.end());
        return args;
    };
}

class BadRunTest : public ::testing::TestWithParam<BadRun> {};

// Standard output must stay empty, which tells a refusal at start from a run that failed after it
// had begun to report.
TEST_P(BadRunTest, ExitsWithTwoAndSaysWhy) {
    TempDir dir;
    const Outcome run = RunCaretaker(dir, GetParam().prepare(dir));
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << "nothing was played";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadRunTest,
    ::testing::Values(
        // Options: the step and the length of a run have upper limits.
        BadRun{"StepThatHangsTheAudio", Options({"--fixed-dt", "1e30", "--seconds", "10"}), "--fixed-dt: must be a number from 1e-06 to 1"},
        BadRun{"StepBeyondAFloat", Options({"--fixed-dt", "1e39"}), "--fixed-dt: must be a number from 1e-06 to 1"},
        BadRun{"StepOfADay", Options({"--fixed-dt", "1e5", "--seconds", "10"}), "--fixed-dt: must be a number from 1e-06 to 1"},
        BadRun{"RunOfAges", Options({"--seconds", "1e12"}), "--seconds: must be a number from 0 to 1e+06"},
        BadRun{"StepWithUnits", Options({"--fixed-dt", "20ms"}), "--fixed-dt"},
        // Timelines.
        BadRun{"TimelineIsADirectory",
               [](const TempDir& dir) {
                   // On Linux a directory can be opened for reading and only the read fails, so a
                   // reader that checked just the open could take it for an empty timeline.
                   fs::create_directory(dir / "timeline");
                   return Play(dir, {"--input", (dir / "timeline").string()});
               },
               "cannot read the input timeline"},
        BadRun{"TimelineIsADevice", [](const TempDir& dir) { return Play(dir, {"--input", "/dev/zero"}); },
               "cannot read the input timeline '/dev/zero': it is not a regular file"},
        BadRun{"TimelineMissing", [](const TempDir& dir) { return Play(dir, {"--input", (dir / "none").string()}); },
               "No such file or directory"},
        BadRun{"TimelineEndlessTime", Timeline("1e999 key down E\n"), ":1: '1e999' is not a time in seconds"},
        BadRun{"TimelineNegativeTime", Timeline("0.5 key down E\n-1 key up E\n"), ":2: '-1' is not a time in seconds"},
        BadRun{"TimelineNotANumberAxis", Timeline("0.5 axis Horizontal nan\n"), ":1: 'nan' is not an axis value"},
        BadRun{"TimelineNulInAKey", Timeline(std::string("0.5 key down E\0\n", 16)), ":1: unknown key 'E'"},
        BadRun{"TimelineClickWithoutName", Timeline("0.5 click\n"), ":1: expected 'click <OBJECT NAME>'"},
        BadRun{"TimelineControlCharactersInAnEvent", Timeline("0.5 \x1b[2Jkey down E\n"), ":1: unknown event '[2Jkey'"},
        // Settings files.
        BadRun{"SettingsIsADirectory",
               [](const TempDir& dir) {
                   // Here the settings path itself is the directory; the placements and remote
                   // cases put one behind a path that a valid settings file names.
                   fs::create_directory(dir / "settings");
                   return Play(dir, {"--settings", (dir / "settings").string()});
               },
               "it is a directory"},
        BadRun{"SettingsNestedDeep", Settings("{\"webPages\": " + Nested(100000) + "}"), "nested deeper than 32 levels"},
        BadRun{"PlacementsIsADirectory",
               [](const TempDir& dir) {
                   // The directory carries the expected file name, so the path exists and the
                   // failure comes from reading it, not from finding it.
                   fs::create_directory(dir / "placements.json");
                   WriteFile(dir / "settings.json", R"({"adPlacements": "placements.json"})");
                   return Play(dir, {"--settings", (dir / "settings.json").string()});
               },
               "cannot read the ad placements"},
        BadRun{"PlacementsNotJson", [](const TempDir& dir) {
                   // Readable text in key=value form, so the case gets past opening the file and
                   // fails in the JSON parser.
                   WriteFile(dir / "placements.json", "LovinSdkKey=abc");
                   WriteFile(dir / "settings.json", R"({"adPlacements": "placements.json"})");
                   return Play(dir, {"--settings", (dir / "settings.json").string()});
               },
               "placements.json': it is not valid JSON"},
        BadRun{"RemoteValuesAreADirectory", RemoteValues("<dir>"), "cannot read the remote configuration"},
        BadRun{"RemoteValuesMissing", RemoteValues("<missing>"), "remote.json': No such file or directory"},
        BadRun{"RemoteValuesNotJson", RemoteValues("{\"AdInter\": tru}"), "remote.json': it is not valid JSON"},
        BadRun{"RemoteValuesNotAnObject", RemoteValues("[true]"), "remote.json': it is not a JSON object"},
        BadRun{"RemoteValuesNestedDeep", RemoteValues("{\"a\": " + Nested(100000) + "}"), "nested deeper than 32 levels"},
        BadRun{"FillRateAsAString", Settings(R"({"mediation": {"fillRate": "0.5"}})"),
               "\"mediation\": \"fillRate\" must be a number from 0 to 1, not a string"},
        BadRun{"SeedNegative", Settings(R"({"mediation": {"seed": -1}})"),
               "\"seed\" must be a whole number from 0 to 4294967295, not a number -1"},
        BadRun{"SeedFraction", Settings(R"({"secondNetwork": {"seed": 1.5}})"),
               "\"secondNetwork\": \"seed\" must be a whole number from 0 to 4294967295, not a number 1.5"},
        BadRun{"SeedTooBig", Settings(R"({"mediation": {"seed": 4294967296}})"),
               "\"seed\" must be a whole number from 0 to 4294967295, not a number 4294967296"},
        BadRun{"RevenueAsAString", Settings(R"({"mediation": {"revenue": "lots"}})"), "\"revenue\" must be a number"},
        BadRun{"NetworkNameANumber", Settings(R"({"mediation": {"networkName": 7}})"), "\"networkName\" must be a string"},
        BadRun{"PageNotAString", Settings(R"({"webPages": {"privacyPolicyPage": 1}})"),
               "\"webPages\": \"privacyPolicyPage\" must be a string, not a number"},
        BadRun{"PathEmpty", Settings(R"({"remoteConfig": ""})"), "\"remoteConfig\" must be a path, not a string"}),
    [](const auto& info) { return std::string(info.param.name); });

// Shaped like BadRun but matched more strictly: the text must end a line and appear exactly once.
struct WarnedRun {
    const char* name;
    std::function<std::vector<std::string>(const TempDir&)> prepare;
    const char* warning; // the end of a warning line of standard error
};

void PrintTo(const WarnedRun& run, std::ostream* out) { *out << run.name; }

class WarnedRunTest : public ::testing::TestWithParam<WarnedRun> {};

// The single status line shows that the game really played on after the warning.
TEST_P(WarnedRunTest, PlaysOnWithOneWarning) {
    TempDir dir;
    const Outcome run = RunCaretaker(dir, GetParam().prepare(dir));
    // An assertion, because the warning and status checks below mean little if the run was
    // refused.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The newline ties the match to the end of a line; without it, "read as 0" would also accept a
    // line ending in "read as 0.5".
    const std::string expected = std::string(GetParam().warning) + "\n";
    EXPECT_NE(run.err.find("[warning] "), std::string::npos) << run.err;
    std::size_t count = 0;
    // Searching again from just after each match finds repeats too, so a warning logged twice
    // gives 2 and fails.
    for (std::size_t at = run.err.find(expected); at != std::string::npos; at = run.err.find(expected, at + 1)) ++count;
    EXPECT_EQ(count, 1u) << run.err;
    EXPECT_EQ(StatusLines(run.out).size(), 1u);
}

// Only builds the path; the caller must already have written the file there.
std::string SettingsIn(const TempDir& dir) { return (dir / "settings.json").string(); }

// These mark where the game forgives. A fillRate of 1.5 is a number out of range and is read as
// 1.0, while the string "0.5" in the table above is refused. Placements and remote values are more
// lenient: a value of the wrong type there is replaced by empty or false. Unknown keys are
// ignored, and of duplicates the last counts, so adHoldSeconds given as 3 and then 4 is read as 4.
INSTANTIATE_TEST_SUITE_P(
    Settings, WarnedRunTest,
    ::testing::Values(
        WarnedRun{"UnknownKey", Settings(R"({"adPlacement": "placements.json"})"),
                  "settings.json': unknown key \"adPlacement\" (ignored)"},
        WarnedRun{"FillRateAboveOne", Settings(R"({"mediation": {"fillRate": 1.5}})"),
                  "settings.json': \"mediation\": \"fillRate\" 1.5 is outside 0 to 1, read as 1.0"},
        WarnedRun{"NegativeRevenue", Settings(R"({"secondNetwork": {"revenue": -2}})"),
                  "settings.json': \"secondNetwork\": \"revenue\" -2 is below 0, read as 0"},
        WarnedRun{"PlacementOfTheWrongType",
                  [](const TempDir& dir) {
                      WriteFile(dir / "placements.json", R"({"LovinSdkKey": 12})");
                      WriteFile(dir / "settings.json", R"({"adPlacements": "placements.json"})");
                      return Play(dir, {"--settings", SettingsIn(dir)});
                  },
                  "placements.json': \"LovinSdkKey\" must be a string, not a number (read as empty)"},
        WarnedRun{"DuplicateKey", Settings(R"({"adHoldSeconds": 3, "adHoldSeconds": 4})"),
                  "settings.json': duplicate key \"adHoldSeconds\" (the last one is read)"},
        WarnedRun{"RemoteValueOfTheWrongType", RemoteValues(R"({"AdInter": "yes"})"),
                  "remote.json': \"AdInter\" must be true or false, not a string (read as false)"},
        WarnedRun{"RemoteKeyUnknown", RemoteValues(R"({"AdInterr": true})"), "remote.json': unknown key \"AdInterr\" (ignored)"},
        WarnedRun{"RemoteKeyTwice", RemoteValues(R"({"AdInter": false, "AdInter": false})"),
                  "remote.json': duplicate key \"AdInter\" (the last one is read)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClickNamesTest, ReachTheLogWithoutTheirControlCharacters) {
    TempDir dir;
    // The literal is split after \x07 because a hex escape takes in every hex digit that follows,
    // and the "Be" of "Bell" would join it. Only the control bytes should vanish: the escape byte
    // goes, but the printable "[2J" after it stays in the expected name.
    WriteFile(dir / "timeline.txt", "0.5 click Button\x1b[2J\x07" "Bell\rReturn\n");
    const Outcome run = RunCaretaker(dir, Play(dir, {"--input", (dir / "timeline.txt").string()}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[warning] Input timeline line 1 (t=0.5): no active object named 'Button[2JBellReturn' to click\n"),
              std::string::npos)
        << run.err;
    // Searches the whole of standard error, so a control byte in another message would fail the
    // test too.
    for (char control : {'\x1b', '\x07', '\r'}) EXPECT_EQ(run.err.find(control), std::string::npos) << int(control);
}

// Unicode's line breaks end a line in some terminals and viewers; bytes that
// are not UTF-8 are shown as U+FFFD.
TEST(ClickNamesTest, ReachTheLogWithoutUnicodeLineBreaksOrBytesThatAreNotText) {
    TempDir dir;
    // C2 85, E2 80 A8 and E2 80 A9 are the UTF-8 forms of U+0085, U+2028 and U+2029, and these are
    // dropped. The later 85 has no lead byte and FF never occurs in UTF-8, so each becomes its own
    // U+FFFD, written EF BF BD in the expected text. The byte 85 thus meets both fates, depending
    // on what precedes it. "Bad" and "End" are separate literals because B and E are hex digits.
    WriteFile(dir / "timeline.txt", "0.5 click Next\xC2\x85Line\xE2\x80\xA8Para\xE2\x80\xA9" "Bad\x85\xFF" "End\n");
    const Outcome run = RunCaretaker(dir, Play(dir, {"--input", (dir / "timeline.txt").string()}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[warning] Input timeline line 1 (t=0.5): no active object named "
                           "'NextLineParaBad\xEF\xBF\xBD\xEF\xBF\xBD" "End' to click\n"),
              std::string::npos)
        << run.err;
    for (const char* lineBreak : {"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"})
        EXPECT_EQ(run.err.find(lineBreak), std::string::npos);
}

} // namespace
