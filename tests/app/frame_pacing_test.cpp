// A window's frames as the runner shows them: a still menu is not drawn
// again, and the map's camera draws when what it shows changes, not every
// frame.

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/runner.h"
#include "tests/platform/screenshot_fixture.h"

namespace {

using FramePacingTest = ScreenshotTest;

// Frames drawn between `from` and `to` seconds of a run shown as a window
// shows it, frame by frame.
struct Counts {
    std::uint64_t frames = 0;
    int steps = 0;
};

class PacedRun : public FramePacingTest {
protected:
    Counts Run(const std::string& scene, const std::string& timeline, double from, double to) {
        RunOptions options;
        options.scene = scene;
        options.seconds = to;
        options.fixedDt = 0.02f;
        options.storePath = dir_ / "store.db";
        options.logFile = dir_ / "log.txt";
        options.inputFile = dir_ / "input.timeline";
        std::ofstream(options.inputFile) << timeline;
        // A picture at the end opens the offscreen view.
        options.screenshots.push_back({to, dir_ / "shot.png"});
        runner_ = std::make_unique<Runner>(options, out_, err_);
        EXPECT_TRUE(runner_->Open()) << err_.str();
        Counts counts;
        bool going = true;
        while (going) {
            going = runner_->StepFrame();
            const bool drew = runner_->view()->Show(runner_->engine());
            if (runner_->elapsed() <= from) continue;
            ++counts.steps;
            if (drew) ++counts.frames;
        }
        return counts;
    }
    std::uint64_t MapPictures() const { return runner_->view()->view().textureCameraRedraws(); }
};

// The main menu standing still draws again only once a second; the player
// walking in play draws every frame.
TEST_F(PacedRun, AStillMenuIsNotDrawnAgain) {
    const Counts menu = Run("MainMenu", "", 3, 5);
    EXPECT_EQ(menu.steps, 100);
    EXPECT_LE(menu.frames, 3u) << "a still menu drawn " << menu.frames << " times in 2 s";
    const Counts walking = Run("GamePlay", "6.0 axis Vertical 1\n", 6.5, 7.5);
    EXPECT_EQ(walking.frames, static_cast<std::uint64_t>(walking.steps));
}

// With the map open, the player standing still: its picture is drawn again
// at most five times a second (the day's sun turns all the while); moved at
// a walk (the open map holds the controls), as often as the player crosses
// a pixel of it.
TEST_F(PacedRun, TheMapsCameraDrawsWhenWhatItShowsChanges) {
    struct Case {
        float walk; // units a frame
        std::uint64_t least;
        std::uint64_t most;
    };
    const Case cases[] = {
        {0, 1, 11},
        {0.1f, 40, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        Run("GamePlay", "1.0 key down M\n1.1 key up M\n", 0, 6.5);
        engine::GameObject* player = runner_->engine().FindActive("Player");
        ASSERT_NE(player, nullptr);
        const std::uint64_t before = MapPictures();
        // Two seconds more, from where the run stopped.
        for (int i = 0; i < 100; ++i) {
            player->transform().localPosition = player->transform().localPosition + glm::vec3(c.walk, 0, 0);
            runner_->StepFrame();
            runner_->view()->Show(runner_->engine());
        }
        const std::uint64_t pictures = MapPictures() - before;
        EXPECT_GE(pictures, c.least);
        EXPECT_LE(pictures, c.most);
    }
}

} // namespace
