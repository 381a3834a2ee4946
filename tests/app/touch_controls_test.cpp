// caretaker play --controls touch: the on-screen stick, look pad and buttons,
// driven by a timeline's touch lines.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/hero_player_script.h"
#include "tests/app/temp_dir.h"

namespace {

using Corvane::ControllerType;

class TouchControlsTest : public ::testing::Test {
protected:
    // Opens the gameplay scene under `controls` with `timeline` and plays to `seconds`.
    void Play(ControllerType controls, const std::string& timeline, double seconds) {
        {
            std::ofstream file(dir_ / "touch.timeline");
            file << timeline;
        }
        RunOptions options;
        options.scene = "GamePlay";
        options.fixedDt = 0.02f;
        options.seconds = seconds;
        options.storePath = dir_ / "store.db";
        options.inputFile = dir_ / "touch.timeline";
        options.controls = controls;
        // The timelines' points and the look pad's turn per pixel are those of a 1920 x 1080 screen.
        options.windowSize = {1920, 1080};
        runner_ = std::make_unique<Runner>(options, out_, err_);
        ASSERT_TRUE(runner_->Open()) << err_.str();
        while (runner_->StepFrame()) {
        }
    }
    engine::Engine& engine() { return runner_->engine(); }
    Corvane::HeroPlayerScript& hero() { return *Corvane::HeroPlayerScript::Instance; }
    bool Shown(const char* name) { return engine().FindActive(name) != nullptr; }
    // A field of the status line of second `t`, such as "pos".
    std::string Status(int t, const std::string& field) const {
        std::istringstream lines(out_.str());
        const std::string prefix = "t=" + std::to_string(t) + " ";
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(prefix, 0) != 0) continue;
            const std::size_t at = line.find(" " + field + "=");
            if (at == std::string::npos) return {};
            const std::size_t from = at + field.size() + 2;
            // A quoted value may hold spaces.
            const std::size_t end = line[from] == '"' ? line.find('"', from + 1) + 1 : line.find(' ', from);
            return line.substr(from, end - from);
        }
        return {};
    }

    engine::CapturingLogSink log_;
    TempDir dir_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::unique_ptr<Runner> runner_;
};

TEST_F(TouchControlsTest, TouchShowsTheOnScreenControlsAndKeepsTheCursorVisibleAndConfined) {
    Play(ControllerType::Mobile, "", 1);
    EXPECT_EQ(Corvane::AdvancedGameManager::Instance->controllerType, ControllerType::Mobile);
    for (const char* name : {"Joystick", "LookPad", "Button_Jump", "Button_Interact", "Button_Repair", "Button_Grab",
                             "Panel_Joystick", "Panel_LookPad", "Panel_ActionButtons"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_EQ(engine().input().lockState, engine::CursorLockMode::Confined);
    EXPECT_TRUE(engine().input().cursorVisible);
}

TEST_F(TouchControlsTest, TheKeyboardSchemeShowsNoneOfThem) {
    Play(ControllerType::PC, "", 1);
    EXPECT_EQ(Corvane::AdvancedGameManager::Instance->controllerType, ControllerType::PC);
    for (const char* name : {"Joystick", "LookPad", "Button_Jump", "Button_Interact", "Button_Repair", "Button_Grab",
                             "Panel_Joystick", "Panel_LookPad", "Panel_ActionButtons"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_EQ(engine().input().lockState, engine::CursorLockMode::Locked);
}

TEST_F(TouchControlsTest, PushingTheStickUpWalksThePlayerForwardUntilTheFingerLifts) {
    // The player starts heading along +x; the loading cover takes the first 3 s.
    Play(ControllerType::Mobile,
         "3.2 touch down 250 250\n"
         "3.22 touch move 250 330\n"
         "3.24 touch move 250 400\n"
         "4.2 touch up 250 400\n",
         5);
    const glm::vec3 at = hero().transform().position();
    EXPECT_GT(at.x, 1.5f) << "walked forward";
    EXPECT_NEAR(at.z, 0, 0.05f) << "straight ahead";
    EXPECT_EQ(Status(2, "pos"), "0,0.08,0");
    EXPECT_EQ(Status(5, "yaw"), "90");
    // It slows to a stop once the finger lifts.
    const std::string stopped = Status(5, "pos");
    ASSERT_FALSE(stopped.empty());
    EXPECT_NEAR(std::stof(stopped), at.x, 0.01f);
    EXPECT_LT(std::stof(stopped) - std::stof(Status(4, "pos")), 1.0f);
}

TEST_F(TouchControlsTest, ADragOnTheLookPadTurnsTheView) {
    // Dragged left by 4 pixels and held still before lifting, so no
    // inertia carries the turn on.
    Play(ControllerType::Mobile, "3.2 touch down 1440 640\n3.22 touch move 1436 640\n3.5 touch up 1436 640\n", 5);
    const float yaw = hero().transform().eulerAngles().y;
    EXPECT_NEAR(yaw, 30, 0.05f) << "from 90, to the left";
    EXPECT_NEAR(std::stof(Status(5, "yaw")), 30, 0.05f);
    EXPECT_EQ(Status(5, "pos"), "0,0.08,0") << "turned on the spot";
}

TEST_F(TouchControlsTest, PressingTheInteractButtonPicksUpTheBroomInView) {
    // No interaction is taken in the first 5.5 s of a run.
    Play(ControllerType::Mobile,
         "3.2 touch down 1440 640\n3.22 touch move 1436 640\n3.5 touch up 1436 640\n"
         "6.0 touch down 1647 99\n6.3 touch up 1647 99\n",
         7);
    EXPECT_EQ(Status(5, "looking"), "Broom");
    EXPECT_EQ(Status(5, "tool"), "Free");
    EXPECT_EQ(Status(7, "tool"), "Clean") << "the broom is in hand\n" << out_.str();
    EXPECT_NE(Status(7, "looking"), "Broom") << "taken from its place";
    EXPECT_FALSE(hero().isButtonInteractHeld) << "the finger lifted";
}

TEST_F(TouchControlsTest, TheTouchTimelineOfTheFirstTaskCleansTheMachineAndIsPaid) {
    std::ifstream file(std::filesystem::path(CARETAKER_EXAMPLES) / "first-task-touch.timeline");
    std::stringstream timeline;
    timeline << file.rdbuf();
    ASSERT_FALSE(timeline.str().empty());
    Play(ControllerType::Mobile, timeline.str(), 16);
    EXPECT_EQ(Status(8, "looking"), "\"Dusty Machine\"");
    EXPECT_EQ(Status(8, "tool"), "Clean");
    EXPECT_EQ(Status(16, "money"), "1100") << out_.str();
    EXPECT_EQ(Status(16, "task"), "2:1");
    EXPECT_EQ(engine().store().GetInt("Task1"), 1);
}

} // namespace
