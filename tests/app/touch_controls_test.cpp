// caretaker play --controls touch: the on-screen stick, look pad and buttons,
// driven by a timeline's touch lines.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include <glm/glm.hpp>

#include "app/runner.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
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
        options.fixedDt = fixedDt_;
        options.seconds = seconds;
        options.storePath = dir_ / ("store" + std::to_string(++plays_) + ".db"); // fresh for each run
        options.inputFile = dir_ / "touch.timeline";
        options.controls = controls;
        // 1920 x 1080 unless a test says otherwise: the timelines' points are then its pixels.
        options.windowSize = windowSize_;
        runner_.reset();
        out_.str("");
        runner_ = std::make_unique<Runner>(options, out_, err_);
        ASSERT_TRUE(runner_->Open()) << err_.str();
        // As the settings slider writes it.
        if (sensitivity_) engine().store().SetFloat("MouseSensivity", *sensitivity_);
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

    // The view's heading and how far above level it looks, in degrees.
    double Yaw() { return hero().transform().eulerAngles().y; }
    double PitchUp() {
        const glm::vec3 forward = Corvane::CameraScript::Instance->transform().forward();
        return glm::degrees(std::asin(double(forward.y)));
    }

    int plays_ = 0;
    float fixedDt_ = 0.02f;
    glm::ivec2 windowSize_ = {1920, 1080};
    std::optional<float> sensitivity_;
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

double Wrapped(double degrees) { return std::remainder(degrees, 360.0); } // into (-180, 180]

TEST_F(TouchControlsTest, ADragOnTheLookPadTurnsTheView) {
    // Dragged left by 427 pixels and held still before lifting, so no
    // inertia carries the turn on.
    Play(ControllerType::Mobile, "3.2 touch down 1440 640\n3.22 touch move 1013 640\n3.5 touch up 1013 640\n", 5);
    const float yaw = hero().transform().eulerAngles().y;
    EXPECT_NEAR(yaw, 30, 0.1f) << "from 90, to the left";
    EXPECT_NEAR(std::stof(Status(5, "yaw")), 30, 0.1f);
    EXPECT_EQ(Status(5, "pos"), "0,0.08,0") << "turned on the spot";
}

// Drags on the look pad where it is drawn, each resting before the finger
// lifts; the view starts heading 90 degrees, level.
struct LookDragCase {
    std::string name;
    std::string timeline;
    float fixedDt;
    glm::ivec2 window;
    std::optional<float> sensitivity;
    double yaw;
    double pitchUp;
};
void PrintTo(const LookDragCase& c, std::ostream* os) { *os << c.name; }

const char* const kThirdLeft = "3.2 touch down 1440 640\n3.22 touch move 800 640\n3.5 touch up 800 640\n";
const char* const kThirdRightInFourMoves =
    "3.2 touch down 1200 640\n3.22 touch move 1360 640\n3.24 touch move 1520 640\n"
    "3.26 touch move 1680 640\n3.28 touch move 1840 640\n3.5 touch up 1840 640\n";

class TouchLookDragTest : public TouchControlsTest, public ::testing::WithParamInterface<LookDragCase> {};

// A third of the screen's width turns 90 degrees at sensitivity 1, by how far
// the finger went, whatever the frame time; up and down turn 0.6 as far, as
// with the mouse, within the pitch's 60 degrees.
TEST_P(TouchLookDragTest, TheViewTurnsByTheDistanceDragged) {
    const LookDragCase& c = GetParam();
    fixedDt_ = c.fixedDt;
    windowSize_ = c.window;
    sensitivity_ = c.sensitivity;
    Play(ControllerType::Mobile, c.timeline, 6);
    EXPECT_NEAR(Wrapped(Yaw() - c.yaw), 0, 0.05);
    EXPECT_NEAR(PitchUp(), c.pitchUp, 0.05);
    EXPECT_EQ(Status(6, "pos"), "0,0.08,0") << "turned on the spot";
}

INSTANTIATE_TEST_SUITE_P(
    Drags, TouchLookDragTest,
    ::testing::Values(
        LookDragCase{"AThirdOfTheWidthLeft", kThirdLeft, 0.02f, {1920, 1080}, {}, 0, 0},
        LookDragCase{"ATenthOfTheWidthLeft", "3.2 touch down 1440 640\n3.22 touch move 1248 640\n3.5 touch up 1248 640\n",
                     0.02f, {1920, 1080}, {}, 63, 0},
        LookDragCase{"AThirdRightInFourMoves", kThirdRightInFourMoves, 0.02f, {1920, 1080}, {}, 180, 0},
        LookDragCase{"AThirdLeftAtAHundredFps", kThirdLeft, 0.01f, {1920, 1080}, {}, 0, 0},
        LookDragCase{"AThirdRightAtTwentyFiveFps", kThirdRightInFourMoves, 0.04f, {1920, 1080}, {}, 180, 0},
        LookDragCase{"AThirdLeftOnASmallerScreen", kThirdLeft, 0.02f, {1280, 720}, {}, 0, 0},
        LookDragCase{"AThirdLeftAtHalfSensitivity", kThirdLeft, 0.02f, {1920, 1080}, 0.5f, 45, 0},
        LookDragCase{"AThirdLeftAtDoubleSensitivity", kThirdLeft, 0.02f, {1920, 1080}, 2.0f, -90, 0},
        LookDragCase{"ATenthUp", "3.2 touch down 1440 400\n3.22 touch move 1440 592\n3.5 touch up 1440 592\n", 0.02f,
                     {1920, 1080}, {}, 90, 16.2},
        LookDragCase{"AThirdDown", "3.2 touch down 1440 960\n3.22 touch move 1440 320\n3.5 touch up 1440 320\n", 0.02f,
                     {1920, 1080}, {}, 90, -54},
        LookDragCase{"UpPastTheClampAtDoubleSensitivity",
                     "3.2 touch down 1440 380\n3.22 touch move 1440 960\n3.5 touch up 1440 960\n", 0.02f, {1920, 1080},
                     2.0f, 90, 60}),
    [](const auto& info) { return info.param.name; });

// Lifted while still moving, the finger's 80-pixel drag glides on by about
// its speed over the friction, nearly alike at 50 and 100 frames a second.
TEST_F(TouchControlsTest, AFlickLiftedWhileMovingGlidesOnAboutAsFarAtEitherFrameRate) {
    // Between frames at either rate, so each move falls on the same frame time.
    const char* const flick = "3.205 touch down 1440 640\n3.215 touch move 1400 640\n3.235 touch move 1360 640\n"
                              "3.235 touch up 1360 640\n";
    Play(ControllerType::Mobile, flick, 6);
    const double at50 = Wrapped(Yaw() - 90);
    fixedDt_ = 0.01f;
    Play(ControllerType::Mobile, flick, 6);
    const double at100 = Wrapped(Yaw() - 90);

    EXPECT_LT(at50, -11.25 - 80) << "glided well past the drag's own turn";
    EXPECT_GT(at50, -11.25 - 100);
    EXPECT_NEAR(at100, at50, 4);
}

TEST_F(TouchControlsTest, PressingTheInteractButtonPicksUpTheBroomInView) {
    // No interaction is taken in the first 5.5 s of a run.
    Play(ControllerType::Mobile,
         "3.2 touch down 1440 640\n3.22 touch move 1013 640\n3.5 touch up 1013 640\n"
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
