// The `caretaker` binary killed with SIGKILL at random moments of the whole
// game's timeline: every store left behind opens intact, and its money and
// tasks are a state the game passed through (never half of a save).

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner.h"
#include "engine/store.h"
#include "tests/app/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 12; // the sanitizers make every run ten times slower
#else
constexpr int kKills = 200;
#endif
constexpr int kTasks = 40; // more than the game has
constexpr const char* kSeconds = "222"; // the timeline's length

const fs::path& Timeline() {
    static const fs::path path = fs::path(CARETAKER_EXAMPLES) / "whole-game.timeline";
    return path;
}
// The ad settings the timeline plays with.
const fs::path& AdSettings() {
    static const fs::path path = fs::path(CARETAKER_EXAMPLES) / "ads-settings.json";
    return path;
}

// Money, experience and every task key the store holds, as one line.
std::string State(const engine::Store& store) {
    std::ostringstream state;
    for (const char* key : {"Money", "Experience", "TotalCoins"})
        state << key << "=" << (store.HasKey(key) ? std::to_string(store.GetInt(key)) : "-") << " ";
    for (int id = 1; id <= kTasks; ++id)
        for (const std::string prefix : {"Task", "TaskAssigned", "Task_Amount", "TaskPayout"}) {
            const std::string key = prefix + std::to_string(id);
            if (store.HasKey(key)) state << key << "=" << store.GetInt(key) << " ";
        }
    return state.str();
}

std::vector<std::string> PlayArgs(const fs::path& store) {
    return {CARETAKER_BINARY, "play", "--fixed-dt", "0.02", "--seconds", kSeconds,
            "--settings", AdSettings().string(), "--store", store.string(), "--input", Timeline().string(),
            "--log-level", "error"};
}

pid_t Spawn(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> text = args;
    std::vector<char*> argv;
    for (std::string& arg : text) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, CARETAKER_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

TEST(PlaythroughKillTest, EveryKillLeavesAnIntactStoreInAStateThePlayPassedThrough) {
    TempDir dir;
    // The states of the play, frame by frame, in-process on the same runner
    // code; after a frame the store holds at most what the frame saved.
    std::set<std::string> passed;
    {
        std::ostringstream out, err;
        RunOptions options;
        options.fixedDt = 0.02f;
        options.seconds = std::stod(kSeconds);
        options.storePath = dir / "reference.db";
        options.inputFile = Timeline();
        options.settingsFile = AdSettings();
        options.logLevel = engine::LogLevel::Error;
        Runner runner(options, out, err);
        ASSERT_TRUE(runner.Open()) << err.str();
        passed.insert(State(runner.engine().store()));
        while (runner.StepFrame()) passed.insert(State(runner.engine().store()));
        passed.insert(State(runner.engine().store()));
    }
    ASSERT_GE(passed.size(), 20u) << "the play moves money and tasks";
    const std::string fresh = "Money=- Experience=- TotalCoins=- ";
    passed.insert(fresh);

    // How long one whole run takes, to kill anywhere within it.
    const auto started = std::chrono::steady_clock::now();
    {
        const pid_t whole = Spawn(PlayArgs(dir / "whole.db"));
        ASSERT_NE(whole, -1);
        int status = 0;
        ASSERT_EQ(waitpid(whole, &status, 0), whole);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto length = std::chrono::steady_clock::now() - started;
    {
        const std::unique_ptr<engine::Store> whole = engine::Store::Open(dir / "whole.db");
        ASSERT_TRUE(whole);
        EXPECT_TRUE(passed.count(State(*whole))) << State(*whole);
    }

    std::mt19937 random(2027);
    std::uniform_int_distribution<long long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(length).count());
    std::set<std::string> seen;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const fs::path store = dir / ("killed-" + std::to_string(kill) + ".db");
        const pid_t child = Spawn(PlayArgs(store));
        ASSERT_NE(child, -1);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        if (!fs::exists(store)) continue; // killed before the store was created
        std::unique_ptr<engine::Store> reopened = engine::Store::Open(store);
        ASSERT_TRUE(reopened);
        EXPECT_FALSE(fs::exists(store.string() + ".corrupt-1")) << "the store was left damaged";
        const std::string state = State(*reopened);
        EXPECT_TRUE(passed.count(state)) << "a state the play never was in: " << state;
        seen.insert(state);
        reopened.reset();
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store.string() + suffix, ignored);
    }
    EXPECT_GE(seen.size(), kKills / 20) << "the kills fell at many moments of the play";
}

} // namespace
