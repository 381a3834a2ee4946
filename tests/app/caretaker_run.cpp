/*
 * Starts the caretaker binary as a child process, waits for it to end and hands back its exit code
 * and what it wrote; the status lines among that output can then be split into maps. Output
 * travels through two files in the given directory. Each run empties them first, so their text is
 * copied into the Outcome before a later run in the same directory can replace it.
 */
#include "tests/app/caretaker_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string_view>

#include <gtest/gtest.h>

extern char** environ;

Outcome RunCaretaker(const TempDir& dir, const std::vector<std::string>& args,
                     const std::vector<std::string>& extraEnvironment) {
    const std::string outPath = (dir / "stdout.txt").string();
    const std::string errPath = (dir / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> argvText = {CARETAKER_BINARY};
    argvText.insert(argvText.end(), args.begin(), args.end());
    // A run plays online unless the test says otherwise, whatever network the machine has.
    if (!args.empty() && args[0] == "play" && std::find(args.begin(), args.end(), "--network") == args.end())
        argvText.insert(argvText.end(), {"--network", "online"});
    std::vector<char*> argv;
    // These pointers lead into the strings of argvText, which must not grow or change until the
    // child is started.
    for (std::string& arg : argvText) argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> environmentText;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        bool replaced = false;
        // The names are compared with their '=' included, so an extra "HOME=/x" replaces "HOME=/y"
        // but leaves "HOMEPATH=/y" alone.
        for (const std::string& extra : extraEnvironment)
            replaced = replaced || text.substr(0, text.find('=') + 1) == extra.substr(0, extra.find('=') + 1);
        if (!replaced) environmentText.emplace_back(text);
    }
    environmentText.insert(environmentText.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> environment;
    for (std::string& entry : environmentText) environment.push_back(entry.data());
    environment.push_back(nullptr);

    Outcome outcome;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, CARETAKER_BINARY, &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so strerror takes that and not errno.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << CARETAKER_BINARY << ": " << std::strerror(spawned);
        return outcome;
    }
    int status = 0;
    // A child ended by a signal has no exit status, and exitCode then stays -1. Waiting first also
    // means the files are complete when they are read.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    outcome.out = ReadFile(outPath);
    outcome.err = ReadFile(errPath);
    return outcome;
}

std::vector<std::map<std::string, std::string>> StatusLines(const std::string& out) {
    std::vector<std::map<std::string, std::string>> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) {
        std::map<std::string, std::string>& fields = lines.emplace_back();
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // "money=1000" splits at index 5 into "money" and "1000"; a word without '=' becomes a
            // key with an empty value.
            const std::size_t equals = word.find('=');
            fields[word.substr(0, equals)] = equals == std::string::npos ? "" : word.substr(equals + 1);
        }
    }
    return lines;
}

