#include "engine/random.h"

#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

TEST(RandomTest, ASeedRepeatsTheSequence) {
    engine::Random::Seed(42);
    const std::vector<int> first = {engine::Random::Range(0, 100), engine::Random::Range(0, 100),
                                    engine::Random::Range(0, 100)};
    engine::Random::Seed(42);
    const std::vector<int> second = {engine::Random::Range(0, 100), engine::Random::Range(0, 100),
                                     engine::Random::Range(0, 100)};
    EXPECT_EQ(first, second);
}

TEST(RandomTest, PointsInTheUnitSphereFillItEvenly) {
    engine::Random::Seed(1);
    constexpr int kDraws = 20000;
    glm::vec3 sum = {0, 0, 0};
    int outerShell = 0; // beyond radius 0.5: 7/8 of the volume
    for (int n = 0; n < kDraws; ++n) {
        const glm::vec3 p = engine::Random::InsideUnitSphere();
        ASSERT_LE(glm::dot(p, p), 1.0f);
        sum += p;
        outerShell += glm::length(p) > 0.5f;
    }
    EXPECT_LT(glm::length(sum / static_cast<float>(kDraws)), 0.02f);
    EXPECT_NEAR(static_cast<double>(outerShell) / kDraws, 0.875, 0.01);
}

} // namespace

namespace {

std::vector<int> Draws() {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(engine::Random::Range(0, 1000));
    return draws;
}

// The source is the engine's: a new engine draws the same sequence whatever
// an earlier one was seeded with or drew, and each engine's draws are its own.
TEST(RandomTest, EachEngineHasItsOwnSource) {
    std::vector<int> fresh;
    {
        engine::Engine first;
        fresh = Draws();
    }
    {
        engine::Engine seeded;
        engine::Random::Seed(2027);
        (void)Draws();
    }
    engine::Engine later;
    EXPECT_EQ(Draws(), fresh) << "a new engine drew on from an earlier one's seed";
}

} // namespace
