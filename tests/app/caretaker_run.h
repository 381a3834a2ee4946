#pragma once
// Runs the built `caretaker` binary as a person would, and reads its status lines.

#include <map>
#include <string>
#include <vector>

#include "tests/app/temp_dir.h"

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Standard output and error go to files in `dir`. A `play` without
// `--network` plays online, the same on a machine without a network. `extraEnvironment` entries
// ("NAME=value") replace those of the same name.
Outcome RunCaretaker(const TempDir& dir, const std::vector<std::string>& args,
                     const std::vector<std::string>& extraEnvironment = {});

// "t=1 scene=GamePlay money=1000 ..." as key -> value, one map per line.
std::vector<std::map<std::string, std::string>> StatusLines(const std::string& out);
