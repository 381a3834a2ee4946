#pragma once
// A caretaker process for the window tests, and what it leaves: its status
// lines and its store.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/platform/x_display.h"

extern char** environ;

namespace window_game {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fields of the status lines printed so far, in order.
inline std::vector<std::map<std::string, std::string>> StatusLines(const std::string& out) {
    std::vector<std::map<std::string, std::string>> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("t=", 0) != 0) continue;
        std::map<std::string, std::string> fields;
        std::istringstream words(line);
        std::string word;
        while (words >> word)
            if (auto eq = word.find('='); eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
        lines.push_back(std::move(fields));
    }
    return lines;
}

// The prefs table, row by row.
inline std::map<std::string, std::string> StoreRows(const std::filesystem::path& path) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM prefs", -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))) + " " +
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// A caretaker process with its output going to files.
class Game {
public:
    Game(const std::filesystem::path& dir, std::vector<std::string> args, bool withDisplay = true)
        : out_(dir / "out.txt"), err_(dir / "err.txt") {
        std::vector<std::string> command = {"/usr/bin/env"};
        if (!withDisplay) command.insert(command.end(), {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"});
        command.push_back(CARETAKER_BINARY);
        command.insert(command.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : command) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Game() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            Wait();
        }
    }
    // The exit code; -1 when it did not end by itself.
    int Wait() {
        int status = 0;
        if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) return -1;
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string out() const { return ReadFile(out_); }
    std::string err() const { return ReadFile(err_); }

private:
    std::filesystem::path out_;
    std::filesystem::path err_;
    pid_t pid_ = -1;
    bool exited_ = false;
};


// An empty directory of this test's own, under the system's temporary one.
// Waits (a while at most) until the game has printed the status line of
// second `t`: the game's own clock, so a slow start on a loaded machine or
// under the sanitizers is waited out. Two minutes at most.
inline bool ReachSecond(const Game& game, int t) {
    // Up to four and a half minutes: a sanitized build on a busy machine is slow.
    for (int i = 0; i < 5400; ++i) {
        const auto lines = StatusLines(game.out());
        if (!lines.empty() && std::stoi(lines.back().at("t")) >= t) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The second of the last status line printed, or -1 before the first.
inline int LastSecond(const Game& game) {
    const auto lines = StatusLines(game.out());
    return lines.empty() ? -1 : std::stoi(lines.back().at("t"));
}

inline std::filesystem::path FreshDirectory(const std::string& prefix) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (prefix + "-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Runs xdotool; a failure fails the test.
inline void Xdotool(const std::string& arguments) {
    ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

// The X display to play on, when there is one and xdotool to drive it; else null.
inline std::unique_ptr<XDisplay> DisplayToPlayOn() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return nullptr;
    std::unique_ptr<XDisplay> display = XDisplay::Open();
    if (!display || std::system("command -v xdotool > /dev/null") != 0) return nullptr;
    return display;
}

} // namespace window_game
