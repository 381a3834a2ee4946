// The loading count, through the splash that owns one, and the same count in
// each of its other owners.

#include "game/frontend/percent_count.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/intro_script.h"
#include "game/frontend/loading_cutscene.h"
#include "game/frontend/main_menu_handler.h"
#include "game/frontend/splashscene.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace {

using frontend_testing::kDt;

// What the label holds before the count first writes to it. It is no percentage, so a label the
// count has not touched is easy to recognise.
constexpr const char* kSceneText = "Loading...";

// What the label and bar showed after one engine step.
struct Frame {
    std::string label;
    float fill;
};

class PercentCountTest : public frontend_testing::FrontendFixture {
protected:
    // A splash with its label and bar (either may be left out).
    void LoadSplash(float duration = 5, bool withLabel = true, bool withBar = true) {
        Load([=, this](engine::Scene& scene) {
            auto& splash = scene.CreateObject("Splash").AddComponent<Splashscene>();
            // Set while the scene is being built, before the first frame, because the splash
            // starts its count by itself without a press.
            splash.countDuration = duration;
            if (withLabel) {
                label_ = &scene.CreateObject("Text_Loading").AddComponent<engine::Text>();
                label_->text = kSceneText;
                splash.loadingText = label_;
            }
            if (withBar) {
                bar_ = &scene.CreateObject("Image_Bar").AddComponent<engine::Image>();
                bar_->SetFillAmount(0);
                splash.fillBar = bar_;
            }
            splash_ = &splash;
        });
    }

    // Frames until the splash's count is done, what each showed after it ran.
    std::vector<Frame> FramesUntilDone(int limit = 1000) {
        std::vector<Frame> frames;
        // Stops when the count is done, when the splash is gone or after `limit` frames, so a
        // count that never ends cannot hang the test. The frame that completes the count is still
        // recorded and is the last entry.
        for (int n = 0; n < limit && splash_ && !splash_->countingDone; ++n) {
            engine_.Step(kDt);
            frames.push_back({label_ ? label_->text : "", bar_ ? bar_->fillAmount() : 0});
        }
        return frames;
    }

    engine::Ref<Splashscene> splash_;
    engine::Ref<engine::Text> label_;
    engine::Ref<engine::Image> bar_;
};

TEST_F(PercentCountTest, TheLabelKeepsItsSceneTextUntilOnePercentAndNeverShowsZero) {
    LoadSplash();
    const std::vector<Frame> frames = FramesUntilDone();
    ASSERT_GT(frames.size(), 3u);
    EXPECT_EQ(frames[0].label, kSceneText);
    EXPECT_EQ(frames[1].label, kSceneText) << "0.04 s of 5 s is still 0 %";
    // Each frame adds 0.4 %: the first two reach 0.4 % and 0.8 %, which round down to 0, and the
    // third reaches 1.2 %.
    EXPECT_EQ(frames[2].label, "1%");
    for (const Frame& frame : frames) EXPECT_NE(frame.label, "0%");
}

TEST_F(PercentCountTest, ShowsOneHundredPercentForExactlyOneFrameThenTheCompletionText) {
    LoadSplash();
    const std::vector<Frame> frames = FramesUntilDone();
    ASSERT_GE(frames.size(), 2u);
    int hundreds = 0;
    for (const Frame& frame : frames) hundreds += frame.label == "100%";
    EXPECT_EQ(hundreds, 1);
    // The hundred is shown in the frame just before the completion text, so the full percentage is
    // visible before it is replaced.
    EXPECT_EQ(frames[frames.size() - 2].label, "100%");
    EXPECT_EQ(frames.back().label, "Done!");
    EXPECT_EQ(frames.back().fill, 1.0f);
    // About 5 s of 0.02 s frames, plus the frame that completes.
    EXPECT_NEAR(static_cast<double>(frames.size()), 251, 2);
}

TEST_F(PercentCountTest, TheBarMovesOnlyWhenThePercentChangesInWholeSteps) {
    LoadSplash();
    const std::vector<Frame> frames = FramesUntilDone();
    int moves = 0;
    // The last frame is left out: there the label changes to the completion text while the bar is
    // already full, and the text has no number to parse.
    for (std::size_t n = 1; n + 1 < frames.size(); ++n) {
        const bool labelChanged = frames[n].label != frames[n - 1].label;
        const bool barMoved = frames[n].fill != frames[n - 1].fill;
        EXPECT_EQ(barMoved, labelChanged) << "frame " << n + 1;
        moves += barMoved;
        if (barMoved) {
            // Set to the share at which the percent changed: within the percent shown.
            const int percent = std::stoi(frames[n].label);
            // At 1.2 % the label reads 1% and the bar 0.012, so the bar times 100 lies from 1 up
            // to but not including 2. The small allowance below covers float rounding.
            EXPECT_GE(frames[n].fill * 100, static_cast<float>(percent) - 1e-3f);
            EXPECT_LT(frames[n].fill * 100, static_cast<float>(percent) + 1);
        }
    }
    // A frame adds 0.4 %, less than one percent, so no value from 1 to 100 is skipped. Longer
    // frames or a shorter count would give fewer moves.
    EXPECT_EQ(moves, 100) << "one step per percent at 0.02 s frames over 5 s";
}

TEST_F(PercentCountTest, LoadsTheMainMenuHalfASecondAfterTheCompletion) {
    LoadSplash();
    FramesUntilDone();
    const double doneAt = engine::Time::time();
    // Stops as soon as the load is requested, one frame before the scene changes, so the time
    // measured is the pause alone.
    ASSERT_TRUE(RunUntil([&] { return engine_.HasPendingSceneLoad() || ActiveScene() == "MainMenu"; }, 2));
    EXPECT_NEAR(engine::Time::time() - doneAt, 0.5, kDt + 1e-6);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(PercentCountTest, StandsStillWhileTheTimeScaleIsZeroInTheCountAndInTheHalfSecond) {
    LoadSplash();
    RunFor(2);
    const std::string shown = label_->text;
    engine::Time::SetTimeScale(0);
    // Thirty seconds of frames is six times the whole count, so any use of unscaled time would
    // finish it.
    RunFor(30);
    EXPECT_EQ(label_->text, shown);
    EXPECT_FALSE(splash_->countingDone);
    engine::Time::SetTimeScale(1);
    FramesUntilDone();
    // The helper can also return at its frame limit, so this makes sure the second pause begins
    // after completion, inside the half second.
    ASSERT_TRUE(splash_->countingDone);

    engine::Time::SetTimeScale(0);
    RunFor(30);
    EXPECT_EQ(ActiveScene(), frontend_testing::kTestScene) << "the half second stands still too";
    engine::Time::SetTimeScale(1);
    RunFor(0.6);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(PercentCountTest, WithoutALabelOrABarItStillCountsAndLoads) {
    LoadSplash(5, false, false);
    // 5.6 s covers the five second count, the half second pause and the frames that complete and
    // load.
    RunFor(5.6);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    // A missing label or bar is accepted silently, whereas the panels that buttons switch are
    // reported as errors when missing.
    EXPECT_EQ(Errors(), 0);
}

class PercentCountDurationTest : public PercentCountTest, public ::testing::WithParamInterface<float> {};

// A duration with nothing to wait for completes at once instead of dividing by it.
TEST_P(PercentCountDurationTest, ADurationOfZeroOrLessOrNaNCompletesInTheFirstFrame) {
    // The limit of ten frames makes a count that never completes fail on the size check right
    // away.
    LoadSplash(GetParam());
    const std::vector<Frame> frames = FramesUntilDone(10);
    // Even with nothing to wait for, the count passes through its usual two last frames: a full
    // bar with 100%, then the completion text.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].label, "100%");
    EXPECT_EQ(frames[0].fill, 1.0f);
    EXPECT_EQ(frames[1].label, "Done!");
}

// NaN has its own row because every ordered comparison with it is false, so a plain test for zero
// or less would let it through.
INSTANTIATE_TEST_SUITE_P(Durations, PercentCountDurationTest,
                         ::testing::Values(0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()));

// --- every owner runs the same count with its own text and end ---------------------------------

struct Owner {
    const char* name;
    // Builds the owner with the label and bar; returns what starts its count.
    std::function<std::function<void()>(engine::Scene&, engine::Text&, engine::Image&)> build;
    const char* completionText;
    const char* target;
};

class PercentCountOwnerTest : public frontend_testing::FrontendFixture, public ::testing::WithParamInterface<Owner> {};

TEST_P(PercentCountOwnerTest, CountsWithItsCompletionTextAndEndsInItsScene) {
    const Owner& owner = GetParam();
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> bar;
    std::function<void()> start;
    // The locals are captured by reference, which works because Load runs the builder at once. The
    // scene stays registered afterwards, so it must not be loaded again once this test body has
    // ended.
    Load([&](engine::Scene& scene) {
        AddSoundService(scene);
        label = &scene.CreateObject("Label").AddComponent<engine::Text>();
        bar = &scene.CreateObject("Bar").AddComponent<engine::Image>();
        start = owner.build(scene, *label, *bar);
    });
    Frames(1);
    start();
    // The label is checked for null first, since it belongs to the test scene and the wait could
    // run on past the scene change.
    ASSERT_TRUE(RunUntil([&] { return label && label->text == owner.completionText; }, 6));
    // Still readable here because the half second pause keeps the test scene loaded after the
    // completion text appears.
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == owner.target; }, 0.6));
}

// Adds a hidden panel and points the owner's field at it, so that the start press has panels to
// switch.
void Panel(engine::Scene& scene, const char* name, engine::Ref<engine::GameObject>& field) {
    engine::GameObject& panel = scene.CreateObject(name);
    panel.SetActive(false);
    field = &panel;
}

INSTANTIATE_TEST_SUITE_P(
    Owners, PercentCountOwnerTest,
    ::testing::Values(
        Owner{"Splash",
              [](engine::Scene& scene, engine::Text& label, engine::Image& bar) -> std::function<void()> {
                  auto& splash = scene.CreateObject("Splash").AddComponent<Splashscene>();
                  splash.loadingText = &label;
                  splash.fillBar = &bar;
                  // Nothing to press: the splash began counting in the frame stepped before start
                  // is called.
                  return [] {};
              },
              "Done!", "MainMenu"},
        Owner{"Intro",
              [](engine::Scene& scene, engine::Text& label, engine::Image& bar) -> std::function<void()> {
                  auto& intro = scene.CreateObject("Intro").AddComponent<IntroScript>();
                  intro.loadingText = &label;
                  intro.fillBar = &bar;
                  Panel(scene, "IntroPanal", intro.IntroPanal);
                  Panel(scene, "LoadingPanal", intro.LoadingPanal);
                  // The returned function is called after the builder has ended, so it keeps its
                  // own Ref by value.
                  const engine::Ref<IntroScript> ref = &intro;
                  return [ref] { ref->InroPanalOkFun(); };
              },
              "Loading Done!", "MainMenu"},
        Owner{"CutSceneLoading",
              [](engine::Scene& scene, engine::Text& label, engine::Image& bar) -> std::function<void()> {
                  auto& loading = scene.CreateObject("Loading").AddComponent<LoadingCutscene>();
                  loading.loadingText = &label;
                  loading.fillBar = &bar;
                  Panel(scene, "StatementPanel", loading.StatementPanel);
                  Panel(scene, "LoadingPanal", loading.LoadingPanal);
                  const engine::Ref<LoadingCutscene> ref = &loading;
                  return [ref] { ref->SkipButton(); };
              },
              "Loading Done!", "GamePlay"},
        Owner{"MenuSecondCount",
              [](engine::Scene& scene, engine::Text& label, engine::Image& bar) -> std::function<void()> {
                  auto& menu = scene.CreateObject("Menu").AddComponent<MainMenuHandler>();
                  menu._Coin = &scene.CreateObject("Coins").AddComponent<engine::Text>();
                  menu.loadingText1 = &label;
                  menu.fillBar1 = &bar;
                  const engine::Ref<MainMenuHandler> ref = &menu;
                  // Starts the menu's second count directly, with its own label and bar. It ends
                  // in GamePlay even though the store holds no first run flag, unlike the play
                  // chain, which would go to the cut scene first.
                  return [ref] { ref->StartRoutine(ref->SecondLoadingCount()); };
              },
              "Done!", "GamePlay"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
