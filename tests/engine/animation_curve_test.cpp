// Keyframed curves: Hermite between keys, held values outside them.

#include <gtest/gtest.h>

#include "engine/animation_curve.h"

namespace {

using engine::AnimationCurve;

TEST(AnimationCurveTest, LinearFollowsTheLineAndHoldsItsEnds) {
    // The line climbs 5 per unit of time, so 0.5 gives 2.5 and 1.5 gives 7.5.
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 7.5f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 10);
    EXPECT_EQ(curve.Evaluate(5), 10);
}

TEST(AnimationCurveTest, EaseInOutStartsAndEndsSlowly) {
    // A Hermite with flat ends follows 3t² - 2t³: about 0.028 at 0.1 and 0.972 at 0.9, on either
    // side of the straight line.
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_LT(curve.Evaluate(0.1f), 0.1f);
    EXPECT_GT(curve.Evaluate(0.9f), 0.9f);
    EXPECT_EQ(curve.Evaluate(1), 1);
}

TEST(AnimationCurveTest, KeysAreSortedAndAnEmptyCurveReadsZero) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    // Given out of time order on purpose. With zero tangents the point midway between two keys is
    // their average: (2 + 4) / 2 = 3 at 0.5.
    const AnimationCurve curve({{1, 4, 0, 0}, {0, 2, 0, 0}, {2, 0, 0, 0}});
    EXPECT_FLOAT_EQ(curve.keys().front().time, 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3);
}

} // namespace
