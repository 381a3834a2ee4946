#pragma once
// A moment of a timeline played by the binary with `--ui-report` and
// `--screenshot` written as DIR/NAME.json and DIR/NAME.png: what must and must
// not be seen, judged by the report and the screenshot through the screen
// check. Set CARETAKER_SCREENS_KEEP=DIR to keep each moment's pair in DIR (as
// PREFIX-NAME.json / .png) for a person to look at.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

struct PlayedMoment {
    const char* name;
    double seconds;
    // Seen and uncovered; "NAME~TEXT" also reads TEXT (its text or its label).
    std::vector<std::string> mustSee;
    // Not drawn at all, or drawn under something.
    std::vector<std::string> mustNotSee = {};
};

// Adds to a run's options those that write each moment's report and
// screenshot into `dir`.
void AddMomentOutputs(std::vector<std::string>& args, const std::filesystem::path& dir,
                      std::span<const PlayedMoment> moments);

// Adds a gtest failure for each thing wrong with the moment; `keepPrefix`
// names its kept copies.
void JudgePlayedMoment(const std::filesystem::path& dir, const PlayedMoment& moment, const std::string& keepPrefix);
