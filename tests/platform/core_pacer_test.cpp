// How long a window's frame lasts as its CPU cost moves: cheap frames keep
// the frame rate, dear ones are held back so the game stays within its share
// of one core, never below the slowest rate, judged over half a second.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core_pacer.h"

namespace {

using platform::CorePacer;

constexpr double kSixtieth = 1.0 / 60;

struct Frames {
    double cpu;  // a frame's CPU seconds
    double wall; // and its real seconds
    int count;
};

struct Case {
    std::string name;
    std::vector<Frames> frames;
    double period; // expected, from one frame's start to the next's
};

TEST(CorePacer, HoldsTheFramesWithinItsShareOfOneCore) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"before any judgement the frame rate's own", {}, kSixtieth},
        {"a cheap frame keeps the frame rate", {{0.004, kSixtieth, 60}}, kSixtieth},
        {"a frame at the budget keeps it", {{0.95 * kSixtieth, kSixtieth, 60}}, kSixtieth},
        {"a frame of 36 ms waits until it fits 0.95 of a core", {{0.036, kSixtieth, 60}}, 0.036 / 0.95},
        {"a frame's cost, not the frames' time, sets it", {{0.036, 0.036 / 0.95, 30}}, 0.036 / 0.95},
        {"never slower than twenty a second", {{0.5, 0.5, 4}}, 1.0 / 20},
        {"half a second unjudged keeps the last period", {{0.036, kSixtieth, 29}}, kSixtieth},
        {"one dear frame in half a second is averaged",
         {{0.02, kSixtieth, 29}, {0.3, 0.2, 1}}, (29 * 0.02 + 0.3) / 30 / 0.95},
        {"cheap again, back to the frame rate", {{0.036, kSixtieth, 60}, {0.004, kSixtieth, 60}}, kSixtieth},
        {"a clock read backwards is not counted", {{-1, kSixtieth, 1}, {nan, kSixtieth, 1}, {0.004, kSixtieth, 60}},
         kSixtieth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CorePacer pacer;
        for (const Frames& f : c.frames)
            for (int i = 0; i < f.count; ++i) pacer.Observe(f.cpu, f.wall);
        EXPECT_NEAR(pacer.Period(kSixtieth), c.period, 1e-9);
    }
}

// A loop that sleeps what the pacer asks takes no more than its share.
TEST(CorePacer, AFrameLoopPacedByItTakesAtMostItsShare) {
    for (const double cost : {0.002, 0.016, 0.030, 0.045}) {
        SCOPED_TRACE(cost);
        CorePacer pacer;
        double cpu = 0, wall = 0;
        for (int frame = 0; frame < 600; ++frame) {
            const double period = pacer.Period(kSixtieth);
            // The frame's work, then a sleep to the period (or none when the work is longer).
            const double lasted = std::max(period, cost);
            pacer.Observe(cost, lasted);
            if (frame >= 60) {
                cpu += cost;
                wall += lasted;
            }
        }
        EXPECT_LE(cpu / wall, 0.95 + 1e-9);
        if (cost * 60 <= 0.95) {
            EXPECT_NEAR(wall / 540, kSixtieth, 1e-9) << "a cheap loop is held back";
        }
    }
}

} // namespace
