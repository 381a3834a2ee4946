#pragma once
// Plays the built `caretaker` binary up to one moment and takes both the UI
// report and the screenshot of that moment, for CheckScreen.

#include <string>
#include <vector>

#include "tests/app/caretaker_run.h"
#include "tests/app/temp_dir.h"
#include "tests/platform/picture.h"
#include "tests/screen/ui_report.h"

// A run on a fresh store in the test's directory, stepped at a fixed rate so
// the moment is the same every time.
struct ScreenMoment {
    std::string scene = "GamePlay";
    std::string timeline;  // the input timeline's text; "" plays none
    double seconds = 1;    // the simulated time of the report and the screenshot; the run stops there
    double fixedDt = 0.02;
    int width = 1280;
    int height = 720;
    std::vector<std::string> extraArgs; // appended after the rest
};

struct ScreenCapture {
    Outcome run;
    std::vector<UiElement> elements;
    Picture screenshot;
    std::string error; // why the run or its files are unusable; "" when both were read

    bool Ok() const { return error.empty(); }
};

// Where a capture leaves its files inside the test's directory.
inline constexpr const char* kCaptureReport = "ui-report.json";
inline constexpr const char* kCaptureScreenshot = "screen.png";
inline constexpr const char* kCaptureTimeline = "input.timeline";
inline constexpr const char* kCaptureStore = "store.db";

// The command line of `caretaker` (after the binary) for `moment`, its files in `dir`.
std::vector<std::string> ScreenCaptureArguments(const ScreenMoment& moment, const TempDir& dir);

// Reads the report and the screenshot a finished run left in `dir`.
ScreenCapture ReadScreenCapture(const TempDir& dir, Outcome run);

// Writes the timeline, plays, and reads what the run left.
ScreenCapture CaptureScreen(const TempDir& dir, const ScreenMoment& moment);
