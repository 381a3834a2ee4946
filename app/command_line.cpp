/*
 * Declares the options of `play` with CLI11, turns the arguments into RunOptions and starts the
 * Runner with them. Validators check the form of a value during the parse, and values that need
 * more work land in locals that are converted after it. Checks across options, such as a
 * screenshot due after the end, come last. The run flag is set only when all of this has passed;
 * otherwise RunCommandLine returns the exit code at once.
 */
#include "app/command_line.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/log.h"

namespace {

// A finite number from `minimum` to `maximum`.
CLI::Validator FiniteNumberIn(double minimum, double maximum, const std::string& description) {
    // The lambda follows CLI11's convention: an empty string accepts the value, other text is the
    // error shown. The bounds are captured by value because the lambda outlives this call.
    return CLI::Validator(
        [minimum, maximum](std::string& text) -> std::string {
            double value = 0;
            // isfinite is tested by itself because NaN compares false with both bounds and would
            // pass them. The bounds themselves are allowed: with 0 to 1000000, both ends are
            // accepted.
            if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < minimum || value > maximum)
                return "must be a number from " + CLI::detail::to_string(minimum) + " to " +
                       CLI::detail::to_string(maximum) + ", not '" + text + "'";
            return {};
        },
        description);
}

// "WxH", each side from 1 to 16384.
CLI::Validator WindowSize() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            int width = 0;
            int height = 0;
            char x = 0;
            char rest = 0;
            // The fourth conversion is there to catch trailing text: 1280x720 fills three fields
            // and passes, 1280x720p fills four and 1280x only two, so both are refused.
            if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x' || width < 1 ||
                height < 1 || width > 16384 || height > 16384)
                return "must be WIDTHxHEIGHT in pixels (such as 1280x720), not '" + text + "'";
            return {};
        },
        "WxH");
}

// "SECONDS:PATH", the seconds finite and at least 0.
CLI::Validator ScreenshotSpec() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // The first colon splits the text, so the path may hold more of them: 2.5:/tmp/a:b.png
            // means 2.5 s and /tmp/a:b.png. An empty path is refused.
            const std::size_t colon = text.find(':');
            double seconds = 0;
            if (colon == std::string::npos || colon + 1 >= text.size() ||
                !CLI::detail::lexical_cast(text.substr(0, colon), seconds) || !std::isfinite(seconds) || seconds < 0)
                return "must be SECONDS:PATH (such as 2.5:/tmp/shot.png), not '" + text + "'";
            return {};
        },
        "SECONDS:PATH");
}

} // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ParsedCommandLine parsed;
    RunOptions& options = parsed.options;
    // The options bind to these locals by reference and are copied only when given, so that an
    // explicit --seconds 0 stays distinct from no --seconds.
    double seconds = 0;
    double fixedDt = 0;

    CLI::App app{"A first-person caretaker game, in a window or headless.", "caretaker"};
    app.require_subcommand(1);
    CLI::App* play = app.add_subcommand("play", "Play the game");
    play->add_option("--scene", options.scene, "Scene to start")->capture_default_str();
    CLI::Option* secondsOption =
        play->add_option("--seconds", seconds, "Stop after S simulated seconds (default: until the game quits or Ctrl-C)")
            ->check(FiniteNumberIn(0, kMaxRunSeconds, "0 <= SECONDS <= 1000000"));
    CLI::Option* fixedDtOption =
        play->add_option("--fixed-dt", fixedDt, "Step DT seconds per frame instead of the wall clock, as fast as it goes")
            // A microsecond at least: a step that rounds to 0 would never end a run.
            ->check(FiniteNumberIn(kMinFixedDt, kMaxFixedDt, "0.000001 <= DT <= 1"));
    play->add_option("--store", options.storePath,
                     "The store file (default: $XDG_DATA_HOME/caretaker/store.db, else "
                     "~/.local/share/caretaker/store.db)");
    play->add_option("--log-file", options.logFile, "Write the engine log to this file instead of standard error");
    play->add_option("--input", options.inputFile, "Play a scripted input timeline");
    play->add_option("--settings", options.settingsFile,
                     "Deployment settings: ad placements, remote values, simulated ad networks, web pages");
    const std::map<std::string, engine::LogLevel> levels = {
        {"info", engine::LogLevel::Info}, {"warning", engine::LogLevel::Warning}, {"error", engine::LogLevel::Error}};
    // The transformer replaces the word with its enum value before conversion, so Warning and
    // warning both give LogLevel::Warning.
    play->add_option("--log-level", options.logLevel, "Write log lines from this level up: info, warning or error")
        ->transform(CLI::CheckedTransformer(levels, CLI::ignore_case));

    bool window = false;
    bool preferWindow = false;
    std::string size;
    std::vector<std::string> screenshots;
    std::vector<std::string> uiReports;
    play->add_flag("--window", window, "Play in a window (exit code 2 when none can open)");
    play->add_flag("--prefer-window", preferWindow,
                   "Play in a window when one can open, else headless; says which");
    play->add_option("--size", size, "The window's size, and a headless run's screenshots' (default 1280x720)")
        ->check(WindowSize());
    play->add_flag("--fullscreen", options.fullscreen, "Play in a window filling the screen");
    // A vector option would take several values in a row; allow_extra_args(false) limits each use
    // to one, so a second file needs a second --screenshot.
    play->add_option("--screenshot", screenshots,
                     "Write a PNG of what the player sees at SECONDS of simulated time to PATH; repeatable")
        ->check(ScreenshotSpec())
        ->allow_extra_args(false);
    play->add_option("--ui-report", uiReports,
                     "Write what the UI resolved and drew at SECONDS of simulated time to PATH as JSON; repeatable")
        ->check(ScreenshotSpec())
        ->allow_extra_args(false);

    const std::map<std::string, Corvane::ControllerType> schemes = {{"keyboard", Corvane::ControllerType::PC},
                                                                     {"touch", Corvane::ControllerType::Mobile}};
    play->add_option("--controls", options.controls,
                     "keyboard (keys and mouse, the default) or touch (on-screen stick, look pad and buttons; the "
                     "mouse is the finger)")
        ->transform(CLI::CheckedTransformer(schemes, CLI::ignore_case));
    play->add_option("--audio-out", options.audioOut, "Write the game's sound, as mixed, to this WAV file");
    const std::map<std::string, engine::NetworkReachability> networks = {
        {"offline", engine::NetworkReachability::NotReachable},
        {"online", engine::NetworkReachability::ReachableViaLocalAreaNetwork}};
    // This initial value does not act as a default: options.network is assigned only when
    // --network was given.
    engine::NetworkReachability network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    CLI::Option* networkOption =
        play->add_option("--network", network,
                         "offline or online: what the device reports of its network for the run (default: what "
                         "the machine says, an interface up with a default route)")
            ->transform(CLI::CheckedTransformer(networks, CLI::ignore_case));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help is a normal end; every other parse error is a usage error.
        parsed.exitCode = app.exit(error, out, err) == 0 ? kExitOk : kExitUsage;
        // run is still false here, so the caller exits with this code and the half-filled options
        // go unused.
        return parsed;
    }
    if (secondsOption->count() > 0) options.seconds = seconds;
    if (fixedDtOption->count() > 0) options.fixedDt = static_cast<float>(fixedDt);
    if (networkOption->count() > 0) options.network = network;
    // Required wins: --prefer-window together with --fullscreen demands a window, and
    // --prefer-window counts only without --window and --fullscreen.
    if (window || options.fullscreen) options.window = WindowMode::Required;
    else if (preferWindow) options.window = WindowMode::IfAvailable;
    // WindowSize has accepted the text by now, so both numbers are read; without --size the
    // defaults in RunOptions stand.
    if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &options.windowSize.x, &options.windowSize.y);
    // ScreenshotSpec has checked the colon and the number, so neither result is tested again. The
    // split must stay at the first colon, as it is there.
    auto timed = [](const std::string& option) {
        const std::size_t colon = option.find(':');
        TimedFile file;
        CLI::detail::lexical_cast(option.substr(0, colon), file.seconds);
        file.path = option.substr(colon + 1);
        return file;
    };
    for (const std::string& option : screenshots) options.screenshots.push_back(timed(option));
    for (const std::string& option : uiReports) options.uiReports.push_back(timed(option));
    // Without --seconds the run has no known end to compare with.
    if (options.seconds) {
        // A file due after the last frame could never be made.
        auto afterTheEnd = [&](const std::vector<TimedFile>& files, const char* option) {
            // With --seconds 2, a file at 2 is kept and one at 2.5 is refused; kTimeTolerance
            // keeps rounding from refusing a time equal to the end.
            for (const TimedFile& file : files)
                if (file.seconds > *options.seconds + kTimeTolerance) {
                    err << option << ": " << file.seconds << " s is after the run's end (--seconds " << *options.seconds
                        << ")\n";
                    return true;
                }
            return false;
        };
        // Only the first late file is reported, since || stops there.
        if (afterTheEnd(options.screenshots, "--screenshot") || afterTheEnd(options.uiReports, "--ui-report")) {
            parsed.exitCode = kExitUsage;
            return parsed;
        }
    }
    parsed.run = true;
    return parsed;
}

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   const std::function<bool()>& interrupted) {
    ParsedCommandLine parsed = ParseCommandLine(argc, argv, out, err);
    if (!parsed.run) return parsed.exitCode;
    // The options are moved out, so parsed.options must not be read after this line.
    Runner runner(std::move(parsed.options), out, err);
    return runner.Run(interrupted);
}
