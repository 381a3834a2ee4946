// The world's share of the window's pixels as the frames' CPU cost moves:
// cheap frames stay at full size, dear ones step down within the bounds and
// come back up once the larger picture would fit again.

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/render_scale.h"

namespace {

using platform::RenderScale;

// Seconds of CPU over seconds of real time, in order.
using Costs = std::vector<std::pair<double, double>>;

// `share` of one core for `seconds` of real time, a 60th of a second at a time.
Costs Steady(double share, double seconds) {
    Costs costs;
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60)); ++frame)
        costs.push_back({share / 60, 1.0 / 60});
    return costs;
}

Costs Then(Costs first, const Costs& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct Case {
    std::string name;
    RenderScale::Budget budget;
    Costs costs;
    float scale;
};

TEST(RenderScale, FollowsTheFramesCostWithinItsBounds) {
    const RenderScale::Budget usual{0.8, 0.5f, 0.5};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"a cheap frame stays whole", usual, Steady(0.3, 10), 1.0f},
        {"a frame at the budget stays whole", usual, Steady(0.8, 10), 1.0f},
        {"a little over steps down one", usual, Steady(0.9, 0.5), 0.875f},
        {"four times over goes to the smallest at once", usual, Steady(3.2, 0.5), 0.5f},
        {"twice over steps to what would fit", usual, Steady(1.6, 0.5), 0.625f},
        {"never below the smallest", usual, Steady(6.0, 10), 0.5f},
        {"a higher floor holds", {0.8, 0.75f, 0.5}, Steady(6.0, 10), 0.75f},
        {"a floor between steps holds above it", {0.8, 0.7f, 0.5}, Steady(6.0, 10), 0.75f},
        {"judged over its period, not a frame", usual, Then(Steady(0.3, 0.4), {{0.09, 0.09}}), 1.0f},
        {"a dear spike within a cheap period is averaged", usual,
         Then(Steady(0.3, 0.4), Steady(2.0, 0.1)), 1.0f},
        {"recovers once the frames are cheap", usual, Then(Steady(3.2, 0.5), Steady(0.2, 3)), 1.0f},
        {"comes up a step at a time", usual, Then(Steady(3.2, 0.5), Steady(0.2, 0.5)), 0.625f},
        {"stays where the next step up would not fit", usual,
         Then(Steady(0.9, 0.5), Steady(0.7, 10)), 0.875f},
        {"what cannot be a cost is left out", usual, {{-1, 1}, {1, 0}, {nan, 1}, {5, nan}, {5, -1}}, 1.0f},
    };
    for (const Case& c : cases) {
        RenderScale scale(c.budget);
        for (const auto& [cpu, wall] : c.costs) scale.Observe(cpu, wall);
        EXPECT_FLOAT_EQ(scale.scale(), c.scale) << c.name;
    }
}

} // namespace
