// A settled frame of the complex, stepped and drawn, makes no heap allocation
// in the whole process: the renderer's lists keep their room, whatever grows
// or stands still from one frame to the next. This program replaces the
// global operator new to count, so it stands apart from the other tests.

#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "bench/support/allocation_counter.h"
#include "bench/support/drawn_world.h"

namespace {

struct SteadyCase {
    const char* name;
    bench::DrawnWorld::Setup setup;
    // Whether the world steps between draws, or is drawn as it stands.
    bool steps;
    int frames;
};

void PrintTo(const SteadyCase& c, std::ostream* out) { *out << c.name; }

class SteadyFrameTest : public ::testing::TestWithParam<SteadyCase> {};

TEST_P(SteadyFrameTest, MakesNoHeapAllocation) {
    const SteadyCase& c = GetParam();
    std::string error;
    bench::DrawnWorld world(error, c.setup);
    if (!world.context) GTEST_SKIP() << "no offscreen OpenGL: " << error;
    const std::uint64_t before = bench::AllocationCount();
    for (int frame = 0; frame < c.frames; ++frame) {
        if (c.steps) world.engine.Step(bench::DrawnWorld::kDt);
        world.Draw();
    }
    EXPECT_EQ(bench::AllocationCount() - before, 0u) << "over " << c.frames << " frames";
}

// Settled as the render benchmark's worlds are, but drawn only now and then
// on the way there: the first frames drawn after it grow what they need.
INSTANTIATE_TEST_SUITE_P(
    Worlds, SteadyFrameTest,
    ::testing::Values(
        SteadyCase{"Complex", {.warmUpFrames = 3000, .drawEvery = 50}, true, 40},
        // The map's camera lists more of the complex as the player walks on.
        SteadyCase{"RainMapAndGuideLine", {.busy = true, .warmUpFrames = 3000, .drawEvery = 50}, true, 70},
        // Drawn with nothing moving, the crowd's casters come to stand still
        // and the sun's map keeps them all in its still layer.
        SteadyCase{"CrowdDrawnAsItStands", {.civilians = 1000, .warmUpFrames = 600, .drawEvery = 50}, false, 20}),
    [](const ::testing::TestParamInfo<SteadyCase>& info) { return std::string(info.param.name); });

} // namespace
