// The game in a real window under X (Xvfb with Mesa's software renderer when
// run by ./test): a real pointer, real keys, closing the window.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner.h"
#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_rect.h"
#include "tests/platform/picture.h"
#include "tests/platform/window_game.h"
#include "tests/platform/x_display.h"

namespace {

using namespace std::chrono_literals;
using window_game::Game;
using window_game::StatusLines;
using window_game::StoreRows;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = window_game::FreshDirectory("caretaker-window"); }
    void TearDown() override {
        display_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Skips the test when there is no X display to play on.
    bool NeedDisplay() { return (display_ = window_game::DisplayToPlayOn()) != nullptr; }

    static void Xdotool(const std::string& arguments) { window_game::Xdotool(arguments); }

    // A point of the reference screen (y up) in a 1280 x 720 window's coordinates.
    static std::string WindowPoint(glm::vec2 reference) {
        const float scale = 1280.0f / 1920.0f;
        return std::to_string(static_cast<int>(reference.x * scale)) + " " +
               std::to_string(static_cast<int>((1080.0f - reference.y) * scale));
    }

    // The rectangle of a UI object as the scene builds it.
    struct Rect {
        glm::vec2 center{0};
        glm::vec2 size{0};
    };
    static Rect RectIn(const std::string& scene, const char* name) {
        RunOptions options;
        options.scene = scene;
        options.seconds = 0.1;
        options.fixedDt = 0.02f;
        std::ostringstream out;
        std::ostringstream err;
        Runner runner(options, out, err);
        Rect copy;
        if (!runner.Open()) return copy;
        runner.StepFrame();
        if (engine::GameObject* object = runner.engine().FindActive(name))
            if (const auto* rect = object->GetComponent<engine::RectTransform>()) {
                const engine::ReferenceBox box = engine::ReferenceRectOf(*rect);
                copy.center = box.center;
                copy.size = box.size;
            }
        return copy;
    }

    std::string Store() const { return (dir_ / "store.db").string(); }

    // The first task's timeline on a fixed step, so it plays as it was
    // written; the run goes on until the window goes.
    std::vector<std::string> FirstTaskUntilClosed() const {
        const std::string timeline = (std::filesystem::path(CARETAKER_EXAMPLES) / "first-task.timeline").string();
        return {"play", "--window", "--scene", "GamePlay", "--fixed-dt", "0.02", "--store", Store(), "--input", timeline};
    }

    static void WaitForTaskOnePaid(const Game& game) {
        std::vector<std::map<std::string, std::string>> lines;
        for (int i = 0; i < 400; ++i) {
            lines = StatusLines(game.out());
            if (!lines.empty() && lines.back().at("task") == "2:1") break;
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_FALSE(lines.empty());
        ASSERT_EQ(lines.back().at("task"), "2:1") << game.out();
    }

    // A new headless process reads the money and the task of `last`, the last status line played.
    void ExpectANewRunResumes(const std::map<std::string, std::string>& last) const {
        const std::filesystem::path againDir = dir_ / "again";
        std::filesystem::create_directories(againDir);
        Game again(againDir,
                   {"play", "--scene", "GamePlay", "--fixed-dt", "0.02", "--seconds", "1", "--store", Store()}, false);
        ASSERT_EQ(again.Wait(), 0) << again.err();
        const auto resumed = StatusLines(again.out());
        ASSERT_EQ(resumed.size(), 1u);
        EXPECT_EQ(resumed[0].at("money"), last.at("money"));
        EXPECT_EQ(resumed[0].at("task"), "2:1");
    }

    std::filesystem::path dir_;
    std::unique_ptr<XDisplay> display_;
};

// Moving the X pointer onto the play button and clicking it opens the mode
// panel: its three rows stand where the main panel had six.
TEST_F(WindowTest, ARealClickOnThePlayButtonOpensTheModePanel) {
    if (!NeedDisplay()) GTEST_SKIP() << "no X display with xdotool";
    const Rect play = RectIn("MainMenu", "Button_Play");
    const Rect fourthRow = RectIn("MainMenu", "Button_MoreGames");
    const std::filesystem::path before = dir_ / "before.png";
    const std::filesystem::path after = dir_ / "after.png";
    Game game(dir_, {"play", "--window", "--scene", "MainMenu", "--seconds", "4", "--store", Store(), "--screenshot",
                     "1:" + before.string(), "--screenshot", "3.5:" + after.string()});
    const unsigned long window = display_->FindGameWindow();
    ASSERT_NE(window, 0u) << game.err();
    // After the "before" picture of second 1.
    ASSERT_TRUE(window_game::ReachSecond(game, 1)) << game.out();
    Xdotool("mousemove --window " + std::to_string(window) + " " + WindowPoint(play.center));
    std::this_thread::sleep_for(200ms);
    Xdotool("click 1");
    ASSERT_EQ(game.Wait(), 0) << game.err();

    Picture shot;
    ASSERT_TRUE(shot.Load(before));
    const glm::ivec2 row = shot.FromReference(fourthRow.center + glm::vec2(fourthRow.size.x * 0.4f, 0));
    const glm::vec3 buttonFace = shot.At(row.x, row.y);
    ASSERT_TRUE(shot.Load(after));
    // The first row is still a button (the mode panel's first choice), the fourth is bare panel now.
    const glm::ivec2 first = shot.FromReference(play.center + glm::vec2(play.size.x * 0.4f, 0));
    EXPECT_TRUE(Near(shot.At(first.x, first.y), buttonFace));
    EXPECT_FALSE(Near(shot.At(row.x, row.y), buttonFace));
}

// Holding W walks the player forward (along +x, where it starts facing); a
// real mouse move turns it.
TEST_F(WindowTest, ARealWKeyWalksAndARealMouseMoveTurns) {
    if (!NeedDisplay()) GTEST_SKIP() << "no X display with xdotool";
    Game game(dir_, {"play", "--window", "--scene", "GamePlay", "--seconds", "5", "--store", Store()});
    const unsigned long window = display_->FindGameWindow();
    ASSERT_NE(window, 0u) << game.err();
    const std::string id = std::to_string(window);
    ASSERT_TRUE(window_game::ReachSecond(game, 1)) << game.out();
    Xdotool("windowfocus --sync " + id);
    Xdotool("mousemove --window " + id + " 640 360");
    Xdotool("keydown --window " + id + " w");
    std::this_thread::sleep_for(800ms);
    Xdotool("keyup --window " + id + " w");
    // The status line of a second after the walk.
    ASSERT_TRUE(window_game::ReachSecond(game, window_game::LastSecond(game) + 1)) << game.out();
    const auto walked = StatusLines(game.out());
    Xdotool("mousemove_relative -- 60 0");
    std::this_thread::sleep_for(200ms);
    Xdotool("mousemove_relative -- 60 0");
    ASSERT_EQ(game.Wait(), 0) << game.err();

    const auto lines = StatusLines(game.out());
    ASSERT_GE(lines.size(), 4u) << game.out();
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(lines.front().at("pos"), "0,0.08,0");
    const double x = std::stod(walked.back().at("pos"));
    EXPECT_GT(x, 0.5) << walked.back().at("pos");
    EXPECT_EQ(walked.back().at("yaw"), "90");
    EXPECT_NE(lines.back().at("yaw"), "90");
}

// The same timeline played in a window on a fixed step leaves the very store a headless run leaves.
TEST_F(WindowTest, AWindowRunOfATimelineEndsWithTheHeadlessRunsStore) {
    if (!NeedDisplay()) GTEST_SKIP() << "no X display with xdotool";
    const std::string timeline = (std::filesystem::path(CARETAKER_EXAMPLES) / "first-task.timeline").string();
    const std::string headlessStore = (dir_ / "headless.db").string();
    const std::filesystem::path headlessDir = dir_ / "headless";
    std::filesystem::create_directories(headlessDir);
    Game headless(headlessDir, {"play", "--scene", "GamePlay", "--fixed-dt", "0.02", "--seconds", "16", "--store",
                                headlessStore, "--input", timeline});
    ASSERT_EQ(headless.Wait(), 0) << headless.err();
    Game windowed(dir_, {"play", "--window", "--scene", "GamePlay", "--fixed-dt", "0.02", "--seconds", "16", "--store",
                         Store(), "--input", timeline});
    ASSERT_EQ(windowed.Wait(), 0) << windowed.err();
    EXPECT_NE(windowed.err().find("playing in a window"), std::string::npos) << windowed.err();

    const auto expected = StoreRows(headlessStore);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(StoreRows(Store()), expected);
    EXPECT_EQ(StatusLines(windowed.out()).back().at("task"), "2:1");
}

// Closing the window is the game's quit: a new process reads the money and the task it ended with.
TEST_F(WindowTest, ClosingTheWindowMidPlaySavesTheStore) {
    if (!NeedDisplay()) GTEST_SKIP() << "no X display with xdotool";
    Game game(dir_, FirstTaskUntilClosed());
    const unsigned long window = display_->FindGameWindow();
    ASSERT_NE(window, 0u) << game.err();
    ASSERT_NO_FATAL_FAILURE(WaitForTaskOnePaid(game));

    display_->RequestClose(window);
    ASSERT_EQ(game.Wait(), 0) << game.err();
    ExpectANewRunResumes(StatusLines(game.out()).back());
}

// A window destroyed under the game, not asked to close, is the same quit:
// no X error ends the process, the game says what happened, the store is saved.
TEST_F(WindowTest, DestroyingTheWindowMidPlayQuitsAndSavesTheStore) {
    if (!NeedDisplay()) GTEST_SKIP() << "no X display with xdotool";
    Game game(dir_, FirstTaskUntilClosed());
    const unsigned long window = display_->FindGameWindow();
    ASSERT_NE(window, 0u) << game.err();
    ASSERT_NO_FATAL_FAILURE(WaitForTaskOnePaid(game));

    Xdotool("windowclose " + std::to_string(window));
    ASSERT_EQ(game.Wait(), 0) << game.err();
    // Destroyed between frames it is seen in the events; under a frame's own
    // request, in the display's error: either way the game says so.
    EXPECT_NE(game.err().find("[info] The window was destroyed from outside the game"), std::string::npos) << game.err();
    EXPECT_EQ(game.err().find("X Error"), std::string::npos) << game.err();
    ExpectANewRunResumes(StatusLines(game.out()).back());
}

// Without a display --window stops with exit code 2; --prefer-window plays headless and says so.
TEST_F(WindowTest, NoDisplayIsExitCodeTwoForWindowAndAHeadlessRunForPreferWindow) {
    Game strict(dir_, {"play", "--window", "--scene", "GamePlay", "--fixed-dt", "0.02", "--seconds", "1", "--store",
                       Store()},
                false);
    EXPECT_EQ(strict.Wait(), 2);
    EXPECT_NE(strict.err().find("caretaker: cannot open a window"), std::string::npos) << strict.err();

    const std::filesystem::path preferDir = dir_ / "prefer";
    std::filesystem::create_directories(preferDir);
    Game prefer(preferDir, {"play", "--prefer-window", "--scene", "GamePlay", "--fixed-dt", "0.02", "--seconds", "2",
                            "--store", Store()},
                false);
    EXPECT_EQ(prefer.Wait(), 0) << prefer.err();
    EXPECT_NE(prefer.err().find("playing headless"), std::string::npos) << prefer.err();
    EXPECT_EQ(StatusLines(prefer.out()).size(), 2u);
}

} // namespace
