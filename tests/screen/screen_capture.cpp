/*
 * Runs the program up to one moment of a scene and gathers what it showed there. The moment is
 * turned into command line arguments, the run leaves a UI report and a screenshot in the temporary
 * directory, and both are read back into one result. Writing and reading share the same file
 * names, so a directory serves one capture at a time.
 */
#include "tests/screen/screen_capture.h"

#include <charconv>

namespace {

// The shortest text that reads back as the same number ("2.5", "3"), so the
// report and the screenshot name exactly the moment the run stops at.
std::string Seconds(double value) {
    // The shortest form of any double fits in 32 characters. No terminating zero is written, so
    // the string is built from the two pointers.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

} // namespace

std::vector<std::string> ScreenCaptureArguments(const ScreenMoment& moment, const TempDir& dir) {
    // Goes before both output paths, as in "2.5:" followed by the path.
    const std::string at = Seconds(moment.seconds) + ":";
    std::vector<std::string> args = {"play",
                                     "--scene",
                                     moment.scene,
                                     "--fixed-dt",
                                     Seconds(moment.fixedDt),
                                     "--seconds",
                                     Seconds(moment.seconds),
                                     "--store",
                                     (dir / kCaptureStore).string(),
                                     "--size",
                                     std::to_string(moment.width) + "x" + std::to_string(moment.height)};
    // Must match the condition in CaptureScreen, which writes the timeline file only when there is
    // one.
    if (!moment.timeline.empty()) args.insert(args.end(), {"--input", (dir / kCaptureTimeline).string()});
    args.insert(args.end(), {"--ui-report", at + (dir / kCaptureReport).string(), "--screenshot",
                             at + (dir / kCaptureScreenshot).string()});
    args.insert(args.end(), moment.extraArgs.begin(), moment.extraArgs.end());
    return args;
}

// Stops at the first failure, so outputs of a failed run are not read. If only the screenshot
// fails to load, the elements are already filled in.
ScreenCapture ReadScreenCapture(const TempDir& dir, Outcome run) {
    ScreenCapture capture;
    capture.run = std::move(run);
    if (capture.run.exitCode != 0) {
        capture.error = "caretaker exited with " + std::to_string(capture.run.exitCode) + ": " + capture.run.err;
        return capture;
    }
    std::string why;
    if (!ReadUiReport(dir / kCaptureReport, capture.elements, why)) {
        capture.error = why;
        return capture;
    }
    if (!capture.screenshot.Load(dir / kCaptureScreenshot))
        capture.error = "cannot read the screenshot '" + (dir / kCaptureScreenshot).string() + "'";
    return capture;
}

ScreenCapture CaptureScreen(const TempDir& dir, const ScreenMoment& moment) {
    if (!moment.timeline.empty()) WriteFile(dir / kCaptureTimeline, moment.timeline);
    return ReadScreenCapture(dir, RunCaretaker(dir, ScreenCaptureArguments(moment, dir)));
}
