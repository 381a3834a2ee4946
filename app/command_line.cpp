#include "app/command_line.h"

#include <cmath>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/log.h"

namespace {

// A finite number from `minimum` to `maximum`.
CLI::Validator FiniteNumberIn(double minimum, double maximum, const std::string& description) {
    return CLI::Validator(
        [minimum, maximum](std::string& text) -> std::string {
            double value = 0;
            if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < minimum || value > maximum)
                return "must be a number from " + CLI::detail::to_string(minimum) + " to " +
                       CLI::detail::to_string(maximum) + ", not '" + text + "'";
            return {};
        },
        description);
}

} // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ParsedCommandLine parsed;
    RunOptions& options = parsed.options;
    double seconds = 0;
    double fixedDt = 0;

    CLI::App app{"A first-person caretaker game, headless.", "caretaker"};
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
    play->add_option("--log-level", options.logLevel, "Write log lines from this level up: info, warning or error")
        ->transform(CLI::CheckedTransformer(levels, CLI::ignore_case));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help is a normal end; every other parse error is a usage error.
        parsed.exitCode = app.exit(error, out, err) == 0 ? kExitOk : kExitUsage;
        return parsed;
    }
    if (secondsOption->count() > 0) options.seconds = seconds;
    if (fixedDtOption->count() > 0) options.fixedDt = static_cast<float>(fixedDt);
    parsed.run = true;
    return parsed;
}

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   const std::function<bool()>& interrupted) {
    ParsedCommandLine parsed = ParseCommandLine(argc, argv, out, err);
    if (!parsed.run) return parsed.exitCode;
    Runner runner(std::move(parsed.options), out, err);
    return runner.Run(interrupted);
}
