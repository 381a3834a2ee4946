// Held time: the offline cover stops scaled time without taking the scale
// that play set.

#include "engine/time.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

constexpr float kDt = 0.02f;
constexpr auto kCover = engine::Time::TimeHolder::OfflineCover;
constexpr auto kAway = engine::Time::TimeHolder::AwayFromGame;

class TimeHoldTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int n = 0; n < count; ++n) engine_.Step(kDt);
    }
    engine::Engine engine_;
};

TEST_F(TimeHoldTest, HeldTimeStandsStillAndGivesBackTheScaleSetBefore) {
    // A scale other than 1 tells "gives back what was set" apart from "resets to normal speed".
    engine::Time::SetTimeScale(0.3f);
    engine::Time::HoldTime(kCover, true);
    const double before = engine::Time::time();
    Frames(50);
    EXPECT_DOUBLE_EQ(engine::Time::time(), before);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(engine::Time::timeHeld());
    // 50 frames of 0.02 s make 1 s of real time; the bound sits a little lower to leave room for
    // rounding.
    EXPECT_GT(engine::Time::unscaledTime(), 0.99) << "real time goes on";

    engine::Time::HoldTime(kCover, false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    Frames(50);
    // 1 s of real time at the restored scale of 0.3 adds 0.3 s of scaled time, counted from the
    // moment the hold began.
    EXPECT_NEAR(engine::Time::time() - before, 0.3, 1e-4);
}

TEST_F(TimeHoldTest, AScaleSetWhileHeldAppliesOnlyOnceReleased) {
    // The scale before the hold is 0 and the one set during it is 1, so time running after the
    // release proves that the newer value was kept, not the one from before the hold.
    engine::Time::SetTimeScale(0);
    engine::Time::HoldTime(kCover, true);
    engine::Time::SetTimeScale(1);
    Frames(10);
    EXPECT_DOUBLE_EQ(engine::Time::time(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);

    engine::Time::HoldTime(kCover, false);
    Frames(10);
    // 10 frames of 0.02 s at scale 1.
    EXPECT_NEAR(engine::Time::time(), 0.2, 1e-5);
}

// Each holder lifts only its own hold: time runs again once nobody holds it,
// whichever let go first.
TEST_F(TimeHoldTest, TimeRunsAgainOnlyOnceEveryHolderHasLetGo) {
    struct Case {
        const char* what;
        engine::Time::TimeHolder first, second; // taken in this order
        engine::Time::TimeHolder lifted;        // let go first
    };
    const Case cases[] = {
        {"the cover lifts under an ad", kAway, kCover, kCover},
        {"an ad closes under the cover", kCover, kAway, kAway},
        {"the ad goes first, taken first", kAway, kCover, kAway},
    };
    // The cases share one engine whose clock keeps running, so each measures from its own `before`
    // and has to end with no hold left, or the next case would start with time already held.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Time::HoldTime(c.first, true);
        engine::Time::HoldTime(c.second, true);
        engine::Time::HoldTime(c.lifted, false);
        const double before = engine::Time::time();
        Frames(10);
        EXPECT_DOUBLE_EQ(engine::Time::time(), before) << "still held by the other";
        EXPECT_TRUE(engine::Time::timeHeld());
        EXPECT_FALSE(engine::Time::timeHeldBy(c.lifted));
        // The holder that has not let go yet, whichever of the two was taken first.
        const auto other = c.lifted == c.first ? c.second : c.first;
        EXPECT_TRUE(engine::Time::timeHeldBy(other));

        engine::Time::HoldTime(other, false);
        Frames(10);
        EXPECT_NEAR(engine::Time::time() - before, 0.2, 1e-5);
    }
}

} // namespace
