/*
 * Scrolls a water material and checks that its offset stays in [0, 1), that y is kept and that the
 * shared material is left alone. Each case runs one object with the script beside another that
 * just uses the same material, then compares the final x offset with the expected one.
 */
#include "game/world/water_script.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Corvane {
namespace {

struct ScrollCase {
    const char* name;
    float speed;
    int frames;         // of 0.125 s
    float expectedX;    // the offset once wrapped into [0, 1)
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class WaterScrollTest : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(WaterScrollTest, ScrollsItsOwnCopyOfTheMaterialWrappedWithinOneTextureWidth) {
    const ScrollCase& c = GetParam();
    engine::Engine engine;
    const engine::MaterialRef shared = engine::MakeMaterial("Water");
    auto make = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& object = engine.CreateObject(name);
        object.AddComponent<engine::MeshRenderer>().sharedMaterials = {shared};
        return object;
    };
    auto& water = make("Pool").AddComponent<WaterScript>();
    water.speed = c.speed;
    water.offset.y = 0.25f;
    engine::GameObject& untouched = make("Fountain");

    // Started at the opposite ends of the range, so the first frame's offset takes the place of
    // both.
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < c.frames; ++frame) {
        engine.Step(0.125f);
        lowest = std::min(lowest, water.offset.x);
        highest = std::max(highest, water.offset.x);
    }

    ASSERT_TRUE(water.waterMaterial);
    EXPECT_NE(water.waterMaterial.get(), shared.get());
    // Compared round the wrap: 0.9999 is as near to 0 as 0.0001 is.
    const float apart = std::abs(water.waterMaterial->mainTextureOffset().x - c.expectedX);
    EXPECT_LT(std::min(apart, 1 - apart), 1e-3f) << water.waterMaterial->mainTextureOffset().x;
    EXPECT_FLOAT_EQ(water.waterMaterial->mainTextureOffset().y, 0.25f);
    EXPECT_GE(lowest, 0);
    EXPECT_LT(highest, 1);
    // The fountain still shows the shared material: an offset other than 0 would mean the script
    // had changed it in place.
    EXPECT_EQ(untouched.GetComponent<engine::Renderer>()->sharedMaterial()->mainTextureOffset(), glm::vec2(0, 0));
}

// Speed times seconds, less the whole widths: 0.5 * 51 = 25.5 leaves 0.5, -0.3 * 1 wraps up to
// 0.7, and 0.37 * 3600 = 1332 leaves 0. The hour-long case takes 28800 small additions and so
// would show rounding that builds up.
INSTANTIATE_TEST_SUITE_P(Speeds, WaterScrollTest,
                         ::testing::Values(ScrollCase{"HalfAWidthASecondFor50s", 0.5f, 400, 0},
                                           ScrollCase{"HalfAWidthASecondFor51s", 0.5f, 408, 0.5f},
                                           ScrollCase{"Backwards", -0.3f, 8, 0.7f},
                                           ScrollCase{"ForAnHour", 0.37f, 28800, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Corvane
