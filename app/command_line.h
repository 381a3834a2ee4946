#pragma once
// The `caretaker` command line: `caretaker play [options]`.

#include <functional>
#include <ostream>

#include "app/runner.h"

struct ParsedCommandLine {
    bool run = false;  // false: nothing to play, exit with exitCode
    int exitCode = kExitOk;
    RunOptions options;
};

// Help goes to `out`, errors to `err` (exit code kExitUsage).
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Parses and plays; `interrupted` is polled once per frame. Returns the exit code.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   const std::function<bool()>& interrupted = {});
