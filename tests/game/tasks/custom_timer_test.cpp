/*
 * Runs a CustomTimer frame by frame at a fixed step and checks its remaining or elapsed time, its
 * label and how often it reports finishing. Load builds a scene with one timer and, if asked, a
 * label, and hooks a counter to onFinishTime. A case then starts the timer through Reset,
 * RestartTime or ActiveTimer and lets RunFor turn seconds into frames. The step is an eighth of a
 * second, which binary floats hold exactly, so the expected times carry no rounding drift.
 */
#include "game/tasks/custom_timer.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/time.h"
#include "engine/ui/text.h"
#include "tests/engine/test_scene_fixture.h"

namespace Corvane {
namespace {

class CustomTimerTest : public engine::test::SceneFixture {
protected:
    CustomTimer& Load(CustomTimer::TimerType type, bool withText = true) {
        LoadNow("Timer", [&](engine::Scene& s) {
            engine::GameObject& object = s.CreateObject("Timer");
            auto& timer = object.AddComponent<CustomTimer>();
            timer.timerType = type;
            if (withText) timer.timerText = &s.CreateObject("Label").AddComponent<engine::Text>();
            timer.onFinishTime.AddListener([this] { ++finishes_; });
            timer_ = &timer;
        });
        return *timer_;
    }
    // Rounds to the nearest frame, so a quotient just under a whole number does not lose one; 29
    // seconds become 232 frames.
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kExactDt)), kExactDt); }

    engine::Ref<CustomTimer> timer_;
    int finishes_ = 0;
};

TEST_F(CustomTimerTest, ACountDownFromThirtyFinishesOnceAtNinetyHundredthsAndStops) {
    CustomTimer& timer = Load(CustomTimer::TimerType::countDown);
    timer.Reset();
    RunFor(0.125);
    EXPECT_EQ(timer.timerText->text, "30") << "the text shows the time before the frame's step";
    EXPECT_FLOAT_EQ(timer.timeInSeconds, 29.875f);

    // The 232 frames take 29.875 down to 0.875, the first value not above 0.9, so the finish falls
    // on the last of them. The text still says 1 because it was written from the 1.0 before that
    // step.
    RunFor(29);
    EXPECT_EQ(finishes_, 1);
    EXPECT_FALSE(timer.timerState);
    EXPECT_LE(timer.timeInSeconds, 0.9f);
    EXPECT_GT(timer.timeInSeconds, 0.9f - kExactDt);
    EXPECT_EQ(timer.seconds, "1");

    RunFor(2);
    EXPECT_EQ(finishes_, 1);
}

TEST_F(CustomTimerTest, ActivatingAFinishedCountDownFinishesAgainOnTheNextFrame) {
    CustomTimer& timer = Load(CustomTimer::TimerType::countDown);
    timer.AssignTimeInSeconds(1);
    timer.ActiveTimer();
    Step(1, kExactDt);
    ASSERT_EQ(finishes_, 1);

    // Activating a countdown does not refill it: the time is still 0.875, so the next step is
    // again below the limit and fires the event.
    timer.ActiveTimer();
    Step(1, kExactDt);
    EXPECT_EQ(finishes_, 2);
    EXPECT_FALSE(timer.timerState);
}

TEST_F(CustomTimerTest, ASimpleTimerStartsAtZeroCountsUpAndNeverStopsByItself) {
    CustomTimer& timer = Load(CustomTimer::TimerType::simpleTimer);
    timer.timeInSeconds = 12;
    timer.ActiveTimer();
    Step(1, kExactDt);
    EXPECT_FLOAT_EQ(timer.timeInSeconds, 0.125f) << "reset to 0 before the first frame";
    EXPECT_EQ(timer.timerText->text, "0");

    // After 801 frames the time is 100.125, while the text holds the 100 from before the last
    // step.
    RunFor(100);
    EXPECT_TRUE(timer.timerState);
    EXPECT_EQ(timer.timerText->text, "100");
    EXPECT_EQ(finishes_, 0);

    timer.Reset();
    RunFor(1);
    EXPECT_FLOAT_EQ(timer.timeInSeconds, 31) << "counts up from 30";
}

TEST_F(CustomTimerTest, AStoppedTimerHoldsItsTimeAndText) {
    CustomTimer& timer = Load(CustomTimer::TimerType::countDown);
    timer.RestartTime();
    RunFor(1);
    timer.DactiveTimer();
    // A copy, since a reference would follow the label and compare it with itself.
    const std::string text = timer.timerText->text;
    RunFor(3);
    EXPECT_FLOAT_EQ(timer.timeInSeconds, 29);
    EXPECT_EQ(timer.timerText->text, text);
}

TEST_F(CustomTimerTest, TheTextShowsWholeSecondsNeverBelowZero) {
    EXPECT_EQ(CustomTimer::SecondsText(12.75f), "12");
    EXPECT_EQ(CustomTimer::SecondsText(12), "12");
    EXPECT_EQ(CustomTimer::SecondsText(0), "0");
    // Negative values and NaN both give 0, so the label stays a plain whole number.
    EXPECT_EQ(CustomTimer::SecondsText(-3.5f), "0");
    EXPECT_EQ(CustomTimer::SecondsText(std::numeric_limits<float>::quiet_NaN()), "0");
}

TEST_F(CustomTimerTest, ATimerWithoutItsLabelIsLoggedAndStillCounts) {
    CustomTimer& timer = Load(CustomTimer::TimerType::countDown, false);
    // Going from 2 to 0.875 takes 9 of the 16 frames run below, so the finish is reached without a
    // label.
    timer.AssignTimeInSeconds(2);
    timer.ActiveTimer();
    RunFor(2);
    ExpectError("CustomTimer: 'Timer' has no timerText");
    EXPECT_EQ(finishes_, 1);
    EXPECT_EQ(CustomTimer::instance.Get(), &timer);
}

} // namespace
} // namespace Corvane
