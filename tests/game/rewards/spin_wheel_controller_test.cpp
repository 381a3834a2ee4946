// The prize wheel: the drawn segment, its end angle and duration, the pay-out
// into the menu coins, the needle's ticks, and spins asked for at odd times.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/key_code.h"
#include "engine/random.h"
#include "engine/time.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace {

// What a spin draws from the random source, in the wheel's order.
struct Draw {
    int index;
    // The integer range leaves out its upper bound, as `index` needs in order to stay below
    // `segments`, so this is 10 to 14.
    int turns;
    float seconds;
};
// Foretells a spin by making the same three draws in the same order; a change to the order in the
// wheel must be repeated here. It reseeds the shared random source and uses it up, so seed again
// before the real spin, as Spin does.
Draw DrawFor(std::uint32_t seed, int segments) {
    engine::Random::Seed(seed);
    Draw d;
    d.index = engine::Random::Range(0, segments);
    d.turns = engine::Random::Range(10, 15);
    d.seconds = engine::Random::Range(5.0f, 9.0f);
    return d;
}
// A seed whose spin draws segment `index`.
std::uint32_t SeedFor(int index, int segments) {
    // Has no upper limit, so `index` must lie between 0 and `segments` - 1 or the search would not
    // end.
    for (std::uint32_t seed = 1;; ++seed)
        if (DrawFor(seed, segments).index == index) return seed;
}

class SpinWheelTest : public rewards_testing::RewardsFixture {
protected:
    void Open() { hub_->OnClickSpinwheelButton(); }
    void Spin(std::uint32_t seed) {
        engine::Random::Seed(seed);
        wheel_->TurnWheel();
    }
    // Frames until the wheel settles; the seconds it took.
    double RunUntilSettled(double limit = 12) {
        // Measures engine time, not real time. The default limit of 12 s leaves room above the
        // longest spin, 9 s.
        const double start = engine::Time::time();
        RunUntil([this] { return !wheel_->_isStarted; }, limit);
        return engine::Time::time() - start;
    }
    float WheelAngle() { return wheel_->Wheel->eulerAngles().z; }
};

TEST_F(SpinWheelTest, TheHubHidesTheWheelAndOpeningShowsTheSegments) {
    LoadWithWheel(8);
    EXPECT_EQ(Ostrell::SpinWheelController::ins, wheel_.Get());
    EXPECT_FALSE(wheel_->gameObject().activeSelf());
    Open();
    EXPECT_TRUE(wheel_->gameObject().activeSelf());
    EXPECT_FALSE(menu_->MainMenuPanal->activeSelf());
    EXPECT_FALSE(wheel_->ResultPanel->activeSelf());
    EXPECT_EQ(wheel_->rewardItemComponents[3]->CountText->text, "400");
    EXPECT_EQ(wheel_->rewardItemComponents[3]->Icon->sprite->name, "segment3");
}

TEST_F(SpinWheelTest, PaysTheDrawnSegmentWhereverTheWheelStops) {
    LoadWithWheel(8);
    Open();
    for (std::uint32_t seed : {3u, 17u, 99u}) {
        const Draw draw = DrawFor(seed, 8);
        // Read anew for each seed, because the balance keeps growing over the three spins.
        const int before = Coins();
        Spin(seed);
        EXPECT_EQ(wheel_->_randomRewardIndex, draw.index);
        EXPECT_EQ(wheel_->_maxRotationTime, draw.seconds);
        EXPECT_TRUE(arrow_->IsSimulated());
        RunUntilSettled();
        // Segment 2, for example, adds 300.
        EXPECT_EQ(Coins(), before + (draw.index + 1) * 100) << "seed " << seed;
        EXPECT_EQ(wheel_->ResultCount->text, "x" + std::to_string((draw.index + 1) * 100));
        EXPECT_EQ(wheel_->ResultIcon->sprite->name, "segment" + std::to_string(draw.index));
        EXPECT_TRUE(wheel_->ResultPanel->GetComponent<engine::Animation>()->IsPlaying("clip"));
        EXPECT_FALSE(arrow_->IsSimulated());
        RunFor(3.4);
        EXPECT_FALSE(wheel_->gameObject().activeSelf()) << "closed after the prize";
        // The prize routine has closed the window, and a hidden wheel does not turn, so it is
        // reopened for the next seed.
        Open();
    }
    EXPECT_EQ(engine::AudioJournal::CountOf("spin_win"), 3u);
}

struct EndAngleCase {
    int segments;
    int index;
    // The product is cut to whole degrees, not the width of one segment: for segment 3 of 7, 3 *
    // 360 / 7 = 154.28 gives 154, while 3 * 51 would give 153.
    int offset; // whole degrees behind the last full turn
};

class EndAngleTest : public SpinWheelTest, public ::testing::WithParamInterface<EndAngleCase> {};

TEST_P(EndAngleTest, EndsOnWholeTurnsMinusTheSegmentsWholeDegrees) {
    const EndAngleCase c = GetParam();
    LoadWithWheel(c.segments);
    Open();
    const std::uint32_t seed = SeedFor(c.index, c.segments);
    const Draw draw = DrawFor(seed, c.segments);
    Spin(seed);
    // With 12 turns and an offset of 225 this is -4320 - 225 = -4545.
    EXPECT_EQ(wheel_->_endAngle, static_cast<float>(draw.turns * -360 - c.offset));
    RunUntilSettled();
    // The angle reads as a positive one: an offset of 225 shows as 135. The remainder turns 360
    // into 0 for segment 0.
    EXPECT_NEAR(WheelAngle(), static_cast<float>((360 - c.offset) % 360), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Segments, EndAngleTest,
                         ::testing::Values(EndAngleCase{8, 5, 225}, EndAngleCase{7, 3, 154}, EndAngleCase{8, 0, 0},
                                           EndAngleCase{6, 5, 300}));

TEST_F(SpinWheelTest, TheSpinLastsItsDrawnFiveToNineSeconds) {
    LoadWithWheel(8);
    Open();
    for (std::uint32_t seed : {1u, 2u, 5u, 8u}) {
        Spin(seed);
        const float drawn = wheel_->_maxRotationTime;
        EXPECT_GE(drawn, 5.0f);
        EXPECT_LE(drawn, 9.0f);
        const double took = RunUntilSettled();
        // The first step shows elapsed 0, and the last lands within a frame past the end.
        EXPECT_GE(took, drawn) << "seed " << seed;
        // Allows two frames of 0.02 s and a little for rounding.
        EXPECT_LE(took, drawn + 0.041) << "seed " << seed;
        RunFor(3.4);
        Open();
    }
}

TEST_F(SpinWheelTest, SpaceStartsASpinAndIsIgnoredDuringOne) {
    LoadWithWheel(8);
    Open();
    engine::Random::Seed(42);
    engine_.input().Press(engine::KeyCode::Space);
    Frames(1);
    engine_.input().Release(engine::KeyCode::Space);
    ASSERT_TRUE(wheel_->_isStarted);
    // A second start would draw a new end and duration, so keeping both values shows whether the
    // later requests were ignored.
    const float end = wheel_->_endAngle;
    const float seconds = wheel_->_maxRotationTime;
    RunFor(1);
    const float elapsed = wheel_->_currentRotationTime;
    engine_.input().Press(engine::KeyCode::Space);
    Frames(1);
    engine_.input().Release(engine::KeyCode::Space);
    wheel_->SpinFromRewarded();
    EXPECT_EQ(wheel_->_endAngle, end);
    EXPECT_EQ(wheel_->_maxRotationTime, seconds);
    // A restart would have set the elapsed time back to about zero.
    EXPECT_GT(wheel_->_currentRotationTime, elapsed) << "the running spin goes on";
}

TEST_F(SpinWheelTest, ASpinAskedForWhileHiddenTurnsOnceTheWindowIsShown) {
    LoadWithWheel(8);
    Open();
    wheel_->Close();
    const Draw draw = DrawFor(7, 8);
    Spin(7);
    // The spin has been drawn but must not advance while the window is hidden, however long that
    // lasts.
    RunFor(2);
    EXPECT_EQ(wheel_->_currentRotationTime, 0);
    EXPECT_NEAR(WheelAngle(), 0, 1e-4);
    Open();
    Frames(1);
    EXPECT_GT(wheel_->_currentRotationTime, 0);
    RunUntilSettled();
    EXPECT_EQ(wheel_->_randomRewardIndex, draw.index);
}

TEST_F(SpinWheelTest, PegsPassingTheNeedleTickWhileSpinning) {
    LoadWithWheel(8);
    Open();
    engine::Random::Seed(11);
    // Easing slows the wheel at both ends, where pegs move little per frame and overlap the
    // needle. At a steady 12 turns in 7 s a peg would move about 12 degrees, or 43 units, per 0.02
    // s frame, against a needle 20 wide.
    wheel_->Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    wheel_->TurnWheel();
    RunUntilSettled();
    EXPECT_GT(engine::AudioJournal::CountOf("spin_tuk"), 5u);
}

TEST_F(SpinWheelTest, TheSamePegTwiceInARowTicksOnce) {
    LoadWithWheel(4);
    Open();
    Spin(1);
    // Children 1 and 3 of the disc are pegs 0 and 1, because the fixture adds segments and pegs in
    // turn.
    auto* peg0 = wheel_->Wheel->GetChild(1)->gameObject().GetComponent<engine::CircleCollider2D>();
    auto* peg1 = wheel_->Wheel->GetChild(3)->gameObject().GetComponent<engine::CircleCollider2D>();
    ASSERT_TRUE(peg0 && peg1);
    // No frame runs from here on, so the ticks counted below come from the direct calls alone.
    const std::size_t before = engine::AudioJournal::CountOf("spin_tuk");
    needle_->OnTriggerEnter2D(*peg0);
    needle_->OnTriggerEnter2D(*peg0);
    EXPECT_EQ(engine::AudioJournal::CountOf("spin_tuk"), before + 1);
    needle_->OnTriggerEnter2D(*peg1);
    EXPECT_EQ(engine::AudioJournal::CountOf("spin_tuk"), before + 2);
}

TEST_F(SpinWheelTest, TheNeedleTiltsUpThenFallsBackToRest) {
    LoadWithWheel(4);
    Open();
    auto* peg = wheel_->Wheel->GetChild(1)->gameObject().GetComponent<engine::CircleCollider2D>();
    needle_->OnTriggerEnter2D(*peg);
    EXPECT_TRUE(needle_->_rotationStarted);
    float highest = 0;
    // The cap of 200 frames ends the loop even if the needle does not come to rest; the flags
    // checked below then fail the test.
    for (int n = 0; n < 200 && (needle_->_rotationStarted || needle_->_returnStarted); ++n) {
        Frames(1);
        highest = std::max(highest, needle_->RectTransform->transform().localEulerAngles().z);
    }
    // The angle is sampled once a frame, so the tilt must stop at exactly 45 and not overshoot.
    EXPECT_NEAR(highest, 45, 1e-3);
    EXPECT_FALSE(needle_->_rotationStarted);
    EXPECT_FALSE(needle_->_returnStarted);
    EXPECT_NEAR(needle_->RectTransform->transform().localEulerAngles().z, 0, 1e-3);
}

TEST_F(SpinWheelTest, WithoutAPopUpThePrizeIsStillPaid) {
    LoadWithWheel(8, false);
    Open();
    const int before = Coins();
    Spin(3);
    RunUntilSettled();
    // DrawFor reseeds the random source, which does no harm here because the spin has already
    // settled.
    EXPECT_EQ(Coins(), before + (DrawFor(3, 8).index + 1) * 100);
    EXPECT_EQ(engine::AudioJournal::CountOf("spin_win"), 1u);
    RunFor(3.4);
    EXPECT_FALSE(wheel_->gameObject().activeSelf()) << "closed after the prize as with a pop-up";
}

TEST_F(SpinWheelTest, AWheelClosedDuringItsPrizeOpensWithoutTheOldPopUp) {
    LoadWithWheel(8);
    Open();
    Spin(3);
    RunUntilSettled();
    ASSERT_TRUE(wheel_->ResultPanel->activeSelf());
    const int paid = Coins();
    // One second falls inside the wait of more than three seconds before the window closes by
    // itself, so Close interrupts the prize routine.
    RunFor(1);
    wheel_->Close();
    RunFor(5);

    Open();
    EXPECT_FALSE(wheel_->ResultPanel->activeSelf());
    // Long enough for an old routine that was still waiting to run out and close the reopened
    // window.
    RunFor(5);
    EXPECT_TRUE(wheel_->gameObject().activeSelf()) << "no old prize routine closes it either";
    EXPECT_EQ(Coins(), paid) << "paid once";
}

TEST_F(SpinWheelTest, AWheelWithoutSegmentsRefusesToSpin) {
    // The disc and the needle exist, so the empty reward list is what makes the wheel refuse.
    LoadWithWheel(0);
    Open();
    wheel_->TurnWheel();
    EXPECT_FALSE(wheel_->_isStarted);
    EXPECT_TRUE(log_.ContainsSubstring("no segments to spin"));
}

} // namespace
