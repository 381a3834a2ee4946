// The menu and reward components name a scene field they were not given in
// the one form every component uses: "<owner>: <field> is missing".

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/frontend/main_menu_handler.h"
#include "game/frontend/random_time_display.h"
#include "game/rewards/main.h"
#include "game/rewards/sound_controller.h"
#include "game/rewards/spin_wheel_controller.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace {

// One row of the table: a scene built with a reference left null, and the exact text expected in
// the log. A component that reports during its first frame needs no `act`, so that field comes
// last and has an empty default.
struct MissingFieldCase {
    // Also becomes the end of the test's name, so it must be unique in the table and use
    // characters that googletest accepts in names.
    const char* name;
    std::function<void(engine::Scene&)> build; // the component, without the field
    const char* line;
    std::function<void()> act = [] {}; // what then needs the field, beyond waking and starting
};
// googletest finds this by argument-dependent lookup and prints the row's name instead of the
// struct's raw bytes.
void PrintTo(const MissingFieldCase& c, std::ostream* os) { *os << c.name; }

class MissingFieldReportTest : public frontend_testing::FrontendFixture,
                               public ::testing::WithParamInterface<MissingFieldCase> {};

TEST_P(MissingFieldReportTest, NamesTheFieldAndNothingElse) {
    Load(GetParam().build);
    Frames(1);
    // Runs after a frame, when the component has woken and a static such as `ins` can be used; the
    // next frame lets a late report arrive.
    GetParam().act();
    Frames(1);
    // Needed beside the equality below, which would also hold with no report and no errors (0 ==
    // 0).
    EXPECT_GE(log_.Count(GetParam().line), 1);
    EXPECT_EQ(log_.Count(GetParam().line), Errors()) << "every error is this one";
}

INSTANTIATE_TEST_SUITE_P(
    Components, MissingFieldReportTest,
    ::testing::Values(
        MissingFieldCase{"CoinLabel",
                         [](engine::Scene& scene) { scene.CreateObject("MainMenuHandler").AddComponent<MainMenuHandler>(); },
                         "MainMenuHandler: _Coin is missing"},
        MissingFieldCase{"TimerText",
                         [](engine::Scene& scene) { scene.CreateObject("Text_Timer").AddComponent<RandomTimeDisplay>(); },
                         "RandomTimeDisplay on 'Text_Timer': timeText is missing"},
        MissingFieldCase{"ListenerObject",
                         [](engine::Scene& scene) {
                             scene.CreateObject("SoundController").AddComponent<Ostrell::SoundController>();
                         },
                         "SoundController: AudioListenerObject is missing"},
        MissingFieldCase{"Wheel",
                         [](engine::Scene& scene) {
                             auto& wheel = scene.CreateObject("SpinWheel").AddComponent<Ostrell::SpinWheelController>();
                             // One segment, even without an icon, gets the spin past the refusal
                             // for an empty reward list, so the missing Wheel is what gets
                             // reported.
                             wheel.rewards.push_back({nullptr, 100});
                         },
                         "SpinWheelController: Wheel is missing",
                         [] { Ostrell::SpinWheelController::ins->TurnWheel(); }},
        MissingFieldCase{"RewardTimerText",
                         [](engine::Scene& scene) { scene.CreateObject("RewardsHub").AddComponent<Ostrell::Main>(); },
                         "Main: rewardTimerText is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
