// Every credit of menu coins is saved the moment it is made: a child process
// playing "MainMenu" on a store file is killed with SIGKILL right after each
// credit, and a new store on the file shows every coin.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/frontend/main_menu_handler.h"
#include "game/services/remote_configuration_setting.h"
#include "scenes/scene_list.h"
#include "tests/app/temp_dir.h"

namespace {

constexpr float kDt = 0.02f;

// One way of earning coins. The name also becomes the test's name, so it may hold only letters,
// digits and underscores. An empty act is recognised by the function's own bool test in
// PlayTheMenu.
struct Credit {
    const char* name;
    // What the player does after the menu's start bonus; empty: the bonus itself.
    std::function<void(engine::Engine&)> act;
};

void PrintTo(const Credit& credit, std::ostream* out) { *out << credit.name; }

// An object that is not active is passed over and only the frame is stepped. If no coins come
// because of that, the wait in PlayTheMenu runs out and the child ends with code 4.
void Click(engine::Engine& engine, const char* name) {
    if (engine::GameObject* object = engine.FindActive(name)) {
        const engine::EventSystem::ClickResult result = engine::EventSystem::ClickOn(*object);
        EXPECT_TRUE(result.pressed) << name << ": " << result.refusal;
    }
    engine.Step(kDt);
}

// Needs a living menu: PlayTheMenu leaves with code 3 when there is none, before any act can call
// this.
MainMenuHandler& Menu() { return *MainMenuHandler::Instance.Get(); }

// Runs in the child: no assertions, only exit codes and the pipe.
[[noreturn]] void PlayTheMenu(const std::filesystem::path& path, const Credit& credit, int report) {
    engine::CapturingLogSink quiet;
    // A fixed clock and seed give each run the same date and the same random draws.
    engine::DateTime::SetDeviceClock(engine::DateTime::FromCivil(2027, 6, 1, 18, 0, 0));
    engine::Random::Seed(7);
    RemoteConfigurationSetting::instance.Reset();
    std::unique_ptr<engine::Store> store = engine::Store::Open(path);
    // The exit codes tell the parent how far the child came: 2 no store, 3 no menu, 4 no credit, 5
    // no report written.
    if (!store) _exit(2);
    engine::Engine engine(std::move(store));
    RegisterScenes(engine.scenes());
    engine.LoadSceneNow("MainMenu");
    engine.Step(kDt);
    if (!MainMenuHandler::Instance) _exit(3);
    if (credit.act) {
        // Read after the menu's first step, so the start bonus is already in it and the wait below
        // ends only on a change that came later.
        const int before = engine.store().GetInt("TotalCoins");
        credit.act(engine);
        // A credit may come some frames after the act, so up to 1000 steps, or 20 s of game time,
        // are allowed; the loop stops at the first change.
        for (int frame = 0; frame < 1000 && engine.store().GetInt("TotalCoins") == before; ++frame) engine.Step(kDt);
        if (engine.store().GetInt("TotalCoins") == before) _exit(4);
    }
    const int coins = engine.store().GetInt("TotalCoins");
    // So few bytes go through a pipe in one piece, so the parent's single read gets the whole
    // number or nothing.
    if (write(report, &coins, sizeof coins) != sizeof coins) _exit(5);
    // Killed here, before any quit or focus loss could save.
    while (true) pause();
}

class MenuCoinsKillTest : public ::testing::TestWithParam<Credit> {};

TEST_P(MenuCoinsKillTest, AKillRightAfterTheCreditLosesNoCoin) {
    TempDir dir;
    const std::filesystem::path path = dir / "store.db";
    {
        // The block closes this store before the fork, so the child opens the file afresh and
        // inherits no open handle to it.
        std::unique_ptr<engine::Store> store = engine::Store::Open(path);
        ASSERT_TRUE(store);
        store->SetInt("TotalCoins", 40);
    }
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(channel[0]);
        // Does not return, so the child never runs the parent's half of the test.
        PlayTheMenu(path, GetParam(), channel[1]);
    }
    // With the parent's own write end left open, the read below would wait for ever if the child
    // ended without reporting; closed, it returns 0 and heard is false.
    close(channel[1]);
    int credited = 0;
    const bool heard = read(channel[0], &credited, sizeof credited) == static_cast<ssize_t>(sizeof credited);
    // Also sent when the child has already ended; it is not yet waited for, so its process id
    // cannot have passed to another process.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(channel[0]);
    ASSERT_TRUE(heard) << "the child ended with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_GE(credited, 140) << "40 stored, and the start bonus";

    // Opened anew, so the total comes from what the child had handed to the file, not from
    // anything it held in memory.
    std::unique_ptr<engine::Store> next = engine::Store::Open(path);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetInt("TotalCoins"), credited);
}

INSTANTIATE_TEST_SUITE_P(
    Credits, MenuCoinsKillTest,
    ::testing::Values(Credit{"StartBonus", {}},
                      Credit{"FreeCoins", [](engine::Engine&) { Menu().freecoinEvent(); }},
                      Credit{"DoubleClaim", [](engine::Engine&) { Menu().rewadedad2XClaim(); }},
                      Credit{"ClaimButton", [](engine::Engine&) { Menu().ClaimButton(); }},
                      Credit{"DailyReward",
                             [](engine::Engine& engine) {
                                 Click(engine, "Button_DailyRewards");
                                 Click(engine, "Button_DailyRewards_Claim");
                             }},
                      Credit{"WheelPrize",
                             [](engine::Engine& engine) {
                                 Click(engine, "Button_SpinWheel");
                                 Click(engine, "Button_SpinWheel_Spin");
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
