// Held time: the offline cover stops scaled time without taking the scale
// that play set.

#include "engine/time.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

constexpr float kDt = 0.02f;

class TimeHoldTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int n = 0; n < count; ++n) engine_.Step(kDt);
    }
    engine::Engine engine_;
};

TEST_F(TimeHoldTest, HeldTimeStandsStillAndGivesBackTheScaleSetBefore) {
    engine::Time::SetTimeScale(0.3f);
    engine::Time::HoldTime(true);
    const double before = engine::Time::time();
    Frames(50);
    EXPECT_DOUBLE_EQ(engine::Time::time(), before);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(engine::Time::timeHeld());
    EXPECT_GT(engine::Time::unscaledTime(), 0.99) << "real time goes on";

    engine::Time::HoldTime(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    Frames(50);
    EXPECT_NEAR(engine::Time::time() - before, 0.3, 1e-4);
}

TEST_F(TimeHoldTest, AScaleSetWhileHeldAppliesOnlyOnceReleased) {
    engine::Time::SetTimeScale(0);
    engine::Time::HoldTime(true);
    engine::Time::SetTimeScale(1);
    Frames(10);
    EXPECT_DOUBLE_EQ(engine::Time::time(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);

    engine::Time::HoldTime(false);
    Frames(10);
    EXPECT_NEAR(engine::Time::time(), 0.2, 1e-5);
}

} // namespace
