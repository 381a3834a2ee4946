/*
 * Feeds argument lists straight to ParseCommandLine and looks at the result, without starting a
 * process. Parse puts the program name in front and passes two string streams, so help and error
 * text can be read back. Accepted lines are judged by the options they fill in, and rejected ones
 * by the run flag, the exit code and the message. The rejected ones sit in a table that drives a
 * single parameterised test.
 */
#include "app/command_line.h"

#include "engine/log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The list is taken by value so that the name can be inserted without touching the caller's copy.
// {"play"} becomes {"caretaker", "play"} with a count of 2, because a program's own name comes
// first in argv.
ParsedCommandLine Parse(std::vector<const char*> args, std::ostream& out, std::ostream& err) {
    args.insert(args.begin(), "caretaker");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), out, err);
}

TEST(CommandLineTest, PlayWithoutOptionsRunsFromTheBootSceneOnTheWallClockUntilItEnds) {
    std::ostringstream out, err;
    const ParsedCommandLine parsed = Parse({"play"}, out, err);
    ASSERT_TRUE(parsed.run) << err.str();
    EXPECT_EQ(parsed.options.scene, "Boot");
    // Seconds and step have no value at all here, which is different from a value of 0: --seconds
    // accepts 0 as a length.
    EXPECT_FALSE(parsed.options.seconds);
    EXPECT_FALSE(parsed.options.fixedDt);
    EXPECT_TRUE(parsed.options.storePath.empty()); // the default location
    EXPECT_TRUE(parsed.options.logFile.empty());
    EXPECT_TRUE(parsed.options.inputFile.empty());
    EXPECT_EQ(parsed.options.logLevel, engine::LogLevel::Info);
    EXPECT_EQ(parsed.options.controls, Corvane::ControllerType::PC);
    EXPECT_TRUE(parsed.options.audioOut.empty());
    // With no value the machine's own network state counts. RunCaretaker adds "--network online"
    // to its play runs for this reason, so that their results do not depend on the machine.
    EXPECT_FALSE(parsed.options.network) << "the machine says";
}

TEST(CommandLineTest, ReadsEveryOption) {
    std::ostringstream out, err;
    const ParsedCommandLine parsed =
        Parse({"play", "--scene", "MainMenu", "--seconds", "2.5", "--fixed-dt", "0.01", "--store", "/tmp/s.db",
               "--log-file", "/tmp/run.log", "--input", "/tmp/timeline.txt", "--log-level", "Warning", "--controls",
               "touch", "--audio-out", "/tmp/mix.wav"},
              out, err);
    ASSERT_TRUE(parsed.run) << err.str();
    EXPECT_EQ(parsed.options.scene, "MainMenu");
    EXPECT_EQ(parsed.options.seconds, 2.5);
    // The step is kept as a float, so the literal needs its f: 0.01 as a double is a slightly
    // different number and would not compare equal.
    EXPECT_EQ(parsed.options.fixedDt, 0.01f);
    EXPECT_EQ(parsed.options.storePath, "/tmp/s.db");
    EXPECT_EQ(parsed.options.logFile, "/tmp/run.log");
    EXPECT_EQ(parsed.options.inputFile, "/tmp/timeline.txt");
    EXPECT_EQ(parsed.options.logLevel, engine::LogLevel::Warning);
    // The words on the command line differ from the names in the code: touch gives Mobile and
    // keyboard gives PC.
    EXPECT_EQ(parsed.options.controls, Corvane::ControllerType::Mobile);
    EXPECT_EQ(parsed.options.audioOut, "/tmp/mix.wav");
    EXPECT_EQ(Parse({"play", "--controls", "keyboard"}, out, err).options.controls, Corvane::ControllerType::PC);
}

TEST(CommandLineTest, NetworkHoldsTheDeviceOfflineOrOnlineForTheRun) {
    std::ostringstream out, err;
    // Each row pairs a word with the state the run should report. "online" reads as a local
    // network connection, and the last row shows that capitals make no difference.
    const struct {
        const char* word;
        engine::NetworkReachability reads;
    } cases[] = {{"offline", engine::NetworkReachability::NotReachable},
                 {"online", engine::NetworkReachability::ReachableViaLocalAreaNetwork},
                 {"OFFLINE", engine::NetworkReachability::NotReachable}};
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = Parse({"play", "--network", c.word}, out, err);
        ASSERT_TRUE(parsed.run) << c.word << ": " << err.str();
        // The word is added to the message because all rows share this one line, and a failure
        // would not otherwise say which row it was.
        EXPECT_EQ(parsed.options.network, c.reads) << c.word;
    }
}

TEST(CommandLineTest, ReadsTheWindowAndScreenshotOptions) {
    std::ostringstream out, err;
    const ParsedCommandLine plain = Parse({"play"}, out, err);
    EXPECT_EQ(plain.options.window, WindowMode::None);
    // The size has its default even when no window is asked for.
    EXPECT_EQ(plain.options.windowSize, glm::ivec2(1280, 720));
    EXPECT_TRUE(plain.options.screenshots.empty());

    // --screenshot may be repeated, and the requests keep their order. Only the first colon
    // separates time from path, so "0:/tmp/dir:with:colons.png" gives 0 and
    // "/tmp/dir:with:colons.png".
    const ParsedCommandLine parsed = Parse({"play", "--window", "--size", "800x600", "--screenshot", "2.5:/tmp/a.png",
                                            "--screenshot", "0:/tmp/dir:with:colons.png"},
                                           out, err);
    ASSERT_TRUE(parsed.run) << err.str();
    EXPECT_EQ(parsed.options.window, WindowMode::Required);
    EXPECT_EQ(parsed.options.windowSize, glm::ivec2(800, 600));
    EXPECT_FALSE(parsed.options.fullscreen);
    ASSERT_EQ(parsed.options.screenshots.size(), 2u);
    EXPECT_EQ(parsed.options.screenshots[0].seconds, 2.5);
    EXPECT_EQ(parsed.options.screenshots[0].path, "/tmp/a.png");
    EXPECT_EQ(parsed.options.screenshots[1].seconds, 0);
    EXPECT_EQ(parsed.options.screenshots[1].path, "/tmp/dir:with:colons.png");

    // At the run's last moment is still within it.
    const ParsedCommandLine atTheEnd =
        Parse({"play", "--seconds", "2", "--screenshot", "2:/tmp/a.png", "--ui-report", "2:/tmp/ui.json"}, out, err);
    // Both requests are due at 2 s in a run of 2 s, so the limit is inclusive. The table further
    // down holds the other side of it, 1.5 s in a run of 1 s.
    EXPECT_TRUE(atTheEnd.run) << err.str();

    // --prefer-window makes the window optional, where --window demands one.
    EXPECT_EQ(Parse({"play", "--prefer-window"}, out, err).options.window, WindowMode::IfAvailable);
    const ParsedCommandLine full = Parse({"play", "--fullscreen"}, out, err);
    // --fullscreen asks for a window by itself, without --window beside it.
    EXPECT_EQ(full.options.window, WindowMode::Required);
    EXPECT_TRUE(full.options.fullscreen);
}

TEST(CommandLineTest, HelpIsANormalEnd) {
    std::ostringstream out, err;
    const ParsedCommandLine parsed = Parse({"play", "--help"}, out, err);
    // Help also leaves run false, so a caller must go by exitCode to tell a normal end from a
    // usage error. The text goes to the output stream, not to the error stream.
    EXPECT_FALSE(parsed.run);
    EXPECT_EQ(parsed.exitCode, kExitOk);
    EXPECT_NE(out.str().find("--fixed-dt"), std::string::npos);
}

// One rejected command line. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores. The message is a piece of the expected error text, not
// the whole of it.
struct BadCommandLine {
    const char* name;
    std::vector<const char*> args;
    const char* message;
};

// Empty because it only ties the parameter type to the test; GetParam() then hands out one row at
// a time.
class BadCommandLineTest : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLineTest, ExitsWithTwoAndSaysWhy) {
    std::ostringstream out, err;
    const ParsedCommandLine parsed = Parse(GetParam().args, out, err);
    EXPECT_FALSE(parsed.run);
    EXPECT_EQ(parsed.exitCode, kExitUsage);
    // A search for a part lets a row fix just what matters, such as "--bogus", and leave the
    // remaining wording free.
    EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
}

// The number rows cover text that does not parse as well as values that do but lie outside the
// range. "inf" and "nan" are valid to common number parsers, so a check of the syntax alone would
// let them through, and nan fails every comparison. 1e39 is above the largest float, about 3.4e38,
// and 1e5 seconds is more than the 86400 of a day. The size rows need two positive numbers with
// nothing after them. The last two rows compare one option with another, so they can only be
// decided once the whole line is read.
INSTANTIATE_TEST_SUITE_P(
    Options, BadCommandLineTest,
    ::testing::Values(
        BadCommandLine{"NoCommand", {}, "A subcommand is required"},
        BadCommandLine{"UnknownCommand", {"fly"}, "A subcommand is required"},
        BadCommandLine{"UnknownOption", {"play", "--bogus"}, "--bogus"},
        BadCommandLine{"MissingValue", {"play", "--seconds"}, "--seconds"},
        BadCommandLine{"SecondsNotANumber", {"play", "--seconds", "ten"},
                       "--seconds: must be a number from 0 to 1e+06, not 'ten'"},
        BadCommandLine{"NegativeSeconds", {"play", "--seconds", "-1"},
                       "--seconds: must be a number from 0 to 1e+06, not '-1'"},
        BadCommandLine{"EndlessSeconds", {"play", "--seconds", "inf"},
                       "--seconds: must be a number from 0 to 1e+06, not 'inf'"},
        BadCommandLine{"ZeroStep", {"play", "--fixed-dt", "0"}, "--fixed-dt: must be a number from 1e-06 to 1, not '0'"},
        BadCommandLine{"StepNotANumber", {"play", "--fixed-dt", "nan"},
                       "--fixed-dt: must be a number from 1e-06 to 1, not 'nan'"},
        // A step past the float range, one a float cannot add to a clock, one of
        // a day: each would hang, overflow or print a line per second stepped.
        BadCommandLine{"StepBeyondFloat", {"play", "--fixed-dt", "1e39"},
                       "--fixed-dt: must be a number from 1e-06 to 1, not '1e39'"},
        BadCommandLine{"HugeStep", {"play", "--fixed-dt", "1e30"},
                       "--fixed-dt: must be a number from 1e-06 to 1, not '1e30'"},
        BadCommandLine{"StepOfADay", {"play", "--fixed-dt", "1e5", "--seconds", "10"},
                       "--fixed-dt: must be a number from 1e-06 to 1, not '1e5'"},
        BadCommandLine{"NegativeStep", {"play", "--fixed-dt", "-0.02"},
                       "--fixed-dt: must be a number from 1e-06 to 1, not '-0.02'"},
        BadCommandLine{"EndlessRun", {"play", "--seconds", "1e300"},
                       "--seconds: must be a number from 0 to 1e+06, not '1e300'"},
        BadCommandLine{"StepEmpty", {"play", "--fixed-dt", ""}, "--fixed-dt"},
        BadCommandLine{"SceneMissingValue", {"play", "--scene"}, "--scene"},
        BadCommandLine{"UnknownLogLevel", {"play", "--log-level", "loud"}, "--log-level"},
        BadCommandLine{"UnknownControls", {"play", "--controls", "gamepad"}, "--controls"},
        BadCommandLine{"UnknownNetwork", {"play", "--network", "wifi"}, "--network"},
        BadCommandLine{"NetworkWithoutState", {"play", "--network"}, "--network"},
        BadCommandLine{"AudioOutWithoutPath", {"play", "--audio-out"}, "--audio-out"},
        BadCommandLine{"ExtraArgument", {"play", "extra"}, "extra"},
        BadCommandLine{"SizeWithoutHeight", {"play", "--size", "1280"}, "--size: must be WIDTHxHEIGHT"},
        BadCommandLine{"SizeOfNothing", {"play", "--size", "0x720"}, "--size: must be WIDTHxHEIGHT"},
        BadCommandLine{"SizeWithTrailer", {"play", "--size", "1280x720p"}, "--size: must be WIDTHxHEIGHT"},
        BadCommandLine{"ScreenshotWithoutPath", {"play", "--screenshot", "2:"}, "--screenshot: must be SECONDS:PATH"},
        BadCommandLine{"ScreenshotWithoutTime", {"play", "--screenshot", "/tmp/a.png"},
                       "--screenshot: must be SECONDS:PATH"},
        BadCommandLine{"ScreenshotBeforeTheStart", {"play", "--screenshot", "-1:/tmp/a.png"},
                       "--screenshot: must be SECONDS:PATH"},
        // Due after the last frame: it could never be made.
        BadCommandLine{"ScreenshotAfterTheEnd",
                       {"play", "--seconds", "1", "--screenshot", "0.5:/tmp/a.png", "--screenshot", "1.5:/tmp/b.png"},
                       "--screenshot: 1.5 s is after the run's end (--seconds 1)"},
        BadCommandLine{"UiReportAfterTheEnd", {"play", "--seconds", "2", "--ui-report", "3:/tmp/ui.json"},
                       "--ui-report: 3 s is after the run's end (--seconds 2)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
