/*
 * Checks both halves of a capture without starting the binary: the command line built for a
 * moment, and the reading of the files a finished run leaves. The argument tests look options up
 * by name, so apart from the leading `play` and the trailing extras they do not fix an order. The
 * reading tests put a report and a picture into a fresh TempDir by hand and pass in a made-up
 * Outcome, so exit codes and absent files can be combined freely.
 */
#include "tests/screen/screen_capture.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/files/png_file.h"

namespace {

// The value that follows `option`, "" when it is not there.
std::string After(const std::vector<std::string>& args, const std::string& option) {
    // The first match wins: if an extra option repeated `--size`, this would return the earlier
    // value, not the one that overrides it.
    const auto found = std::find(args.begin(), args.end(), option);
    return found == args.end() || found + 1 == args.end() ? "" : *(found + 1);
}

TEST(ScreenCheckCaptureTest, AsksForTheReportAndTheScreenshotOfTheSameMoment) {
    TempDir dir;
    ScreenMoment moment;
    moment.scene = "MainMenu";
    moment.timeline = "0.5 key down E\n";
    moment.seconds = 2.5;
    moment.fixedDt = 0.02;
    moment.width = 640;
    moment.height = 360;
    moment.extraArgs = {"--controls", "touch"};
    const std::vector<std::string> args = ScreenCaptureArguments(moment, dir);

    EXPECT_EQ(args.front(), "play");
    EXPECT_EQ(After(args, "--scene"), "MainMenu");
    EXPECT_EQ(After(args, "--fixed-dt"), "0.02");
    EXPECT_EQ(After(args, "--seconds"), "2.5");
    EXPECT_EQ(After(args, "--store"), (dir / "store.db").string());
    EXPECT_EQ(After(args, "--size"), "640x360");
    EXPECT_EQ(After(args, "--input"), (dir / "input.timeline").string());
    EXPECT_EQ(After(args, "--ui-report"), "2.5:" + (dir / "ui-report.json").string());
    EXPECT_EQ(After(args, "--screenshot"), "2.5:" + (dir / "screen.png").string());
    // size() is unsigned, so with one argument `size() - 2` would wrap round to a huge index; the
    // assert ends the test first.
    ASSERT_GE(args.size(), 2u);
    EXPECT_EQ(args[args.size() - 2], "--controls") << "extra options come last, to override";
    EXPECT_EQ(args.back(), "touch");
}

TEST(ScreenCheckCaptureTest, AWholeSecondWithoutATimelinePlaysNone) {
    TempDir dir;
    ScreenMoment moment;
    moment.seconds = 3;
    const std::vector<std::string> args = ScreenCaptureArguments(moment, dir);
    // Counted rather than looked up, since After gives "" both for an absent option and for one
    // with an empty value.
    EXPECT_EQ(std::count(args.begin(), args.end(), "--input"), 0);
    EXPECT_EQ(After(args, "--scene"), "GamePlay");
    EXPECT_EQ(After(args, "--seconds"), "3");
    EXPECT_EQ(After(args, "--ui-report").substr(0, 2), "3:");
    EXPECT_EQ(After(args, "--size"), "1280x720");
}

// What a finished run leaves behind, written here by hand.
void LeaveCapture(const TempDir& dir, bool report, bool screenshot) {
    if (report)
        WriteFile(dir / kCaptureReport,
                  R"([{"name": "Button_Play", "kind": "button", "quad": [[1,3],[1,1],[3,1],[3,3]], "label": "Play"}])");
    if (screenshot) {
        // Two pixels in one row, red then blue, so a mixed-up column or swapped red and blue
        // channels shows at At(1, 0).
        const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 255};
        std::string error;
        // A failed ASSERT leaves only this helper: the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(platform::WritePng(dir / kCaptureScreenshot, 2, 1, rgba, error)) << error;
    }
}

TEST(ScreenCheckCaptureTest, ReadsWhatTheRunLeft) {
    TempDir dir;
    LeaveCapture(dir, true, true);
    const ScreenCapture capture = ReadScreenCapture(dir, Outcome{0, "t=1\n", ""});
    ASSERT_TRUE(capture.Ok()) << capture.error;
    ASSERT_EQ(capture.elements.size(), 1u);
    EXPECT_EQ(capture.elements[0].label, "Play");
    ASSERT_EQ(capture.screenshot.width, 2);
    ASSERT_EQ(capture.screenshot.height, 1);
    EXPECT_EQ(capture.screenshot.At(1, 0), glm::vec3(0, 0, 1));
    EXPECT_EQ(capture.run.out, "t=1\n");
}

// One unusable run: its outcome, which of the two files it left, and a part of the message
// expected.
struct BadCapture {
    const char* name;
    Outcome run;
    bool report;
    bool screenshot;
    std::string message;
};

void PrintTo(const BadCapture& c, std::ostream* out) { *out << c.name; }

class ScreenCheckCaptureBadTest : public ::testing::TestWithParam<BadCapture> {};

TEST_P(ScreenCheckCaptureBadTest, SaysWhatIsMissing) {
    TempDir dir;
    LeaveCapture(dir, GetParam().report, GetParam().screenshot);
    const ScreenCapture capture = ReadScreenCapture(dir, GetParam().run);
    EXPECT_FALSE(capture.Ok());
    EXPECT_NE(capture.error.find(GetParam().message), std::string::npos) << capture.error;
}

// The first two cases leave both files readable, so the exit code alone must make the capture
// fail; the last two exit with 0 and each lack one file.
INSTANTIATE_TEST_SUITE_P(
    ScreenCheckRuns, ScreenCheckCaptureBadTest,
    ::testing::Values(
        // An older binary refuses the option: its message is passed on.
        BadCapture{"RunRefused", Outcome{2, "", "caretaker: unknown option '--ui-report'\n"}, true, true,
                   "caretaker exited with 2: caretaker: unknown option '--ui-report'"},
        BadCapture{"RunKilled", Outcome{-1, "", ""}, true, true, "caretaker exited with -1"},
        BadCapture{"NoReport", Outcome{0, "", ""}, false, true, "cannot open the UI report"},
        BadCapture{"NoScreenshot", Outcome{0, "", ""}, true, false, "cannot read the screenshot"}),
    [](const ::testing::TestParamInfo<BadCapture>& info) { return info.param.name; });

} // namespace
