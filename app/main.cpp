// caretaker: plays the game headless. See app/command_line.h.

#include <atomic>
#include <csignal>
#include <iostream>

#include "app/command_line.h"

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

// Only sets the flag, as little else is allowed in a signal handler; the run polls it through the
// lambda passed in main.
void OnInterrupt(int) { interrupted.store(true); }

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, OnInterrupt);
    return RunCommandLine(argc, argv, std::cout, std::cerr, [] { return interrupted.load(); });
}
