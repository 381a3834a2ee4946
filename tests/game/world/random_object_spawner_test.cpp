/*
 * Checks a spawner that places objects around a player at a fixed interval, up to a limit of live
 * ones. Tests step the engine by whole frames and read activeSpawns and timer. The random seed is
 * fixed in the fixture, which makes the placements repeat from run to run.
 */
#include "game/world/random_object_spawner.h"

#include <cmath>
#include <memory>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/prefab.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace {

constexpr float kDt = 0.125f; // a binary fraction, so the 10 s intervals land on frames

class RandomObjectSpawnerTest : public ::testing::Test {
protected:
    RandomObjectSpawnerTest() {
        engine::Random::Seed(3);
        player_ = &engine_.CreateObject("Player").transform();
        // Off the origin and above the ground, so that positions taken from the player can be told
        // from ones centred on zero.
        player_->localPosition = {5, 1, -5};
        spawner_ = &engine_.CreateObject("Spawner").AddComponent<RandomObjectSpawner>();
        spawner_->player = player_;
        spawner_->spawnTemplates = {Leaf("Leaf"), Leaf("Twig")};
    }
    static engine::PrefabRef Leaf(const char* name) {
        return std::make_shared<engine::Prefab>(
            name, [name](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                return scene.CreateObject(name, parent);
            });
    }
    void RunFor(double seconds) {
        for (int n = 0; n < static_cast<int>(seconds / kDt); ++n) engine_.Step(kDt);
    }
    std::size_t Live() const { return spawner_->activeSpawns.size(); }

    engine::Engine engine_;
    engine::Ref<engine::Transform> player_;
    engine::Ref<RandomObjectSpawner> spawner_;
};

TEST_F(RandomObjectSpawnerTest, SpawnsEveryTenSecondsUpToFiveAlive) {
    // 79 frames, one short of the 80 that make 10 s; the single frame after it brings the first
    // spawn.
    RunFor(9.875);
    EXPECT_EQ(Live(), 0u);
    RunFor(0.125);
    EXPECT_EQ(Live(), 1u);
    RunFor(40);
    EXPECT_EQ(Live(), 5u);
    RunFor(30);
    EXPECT_EQ(Live(), 5u) << "capped";
}

TEST_F(RandomObjectSpawnerTest, AFreedSlotIsFilledInTheNextFrameOnceTheIntervalHasPassed) {
    // The fifth spawn comes at 50 s, so by 60 s a further interval has passed with the limit
    // reached, and the next free slot can be filled at once.
    RunFor(60);
    ASSERT_EQ(Live(), 5u);

    engine::Destroy(*spawner_->activeSpawns[2]);
    engine_.Step(kDt); // the destroy lands at the end of this frame
    engine_.Step(kDt);

    EXPECT_EQ(Live(), 5u);
    EXPECT_FLOAT_EQ(spawner_->timer, 0);
}

TEST_F(RandomObjectSpawnerTest, SpawnsLieDownAroundThePlayerOnTheGroundOrAtItsHeight) {
    engine::GameObject& ground = engine_.CreateObject("Ground");
    ground.transform().localPosition = {0, -0.5f, 0};
    // The ground ends at x = 15 and z = -15, while the spread of 20 round the player reaches x =
    // 25 and z = -25, so some spawns miss it.
    ground.AddComponent<engine::BoxCollider>().size = {30, 1, 30}; // only part of the spread
    spawner_->maxSpawnedObjects = 1000;
    spawner_->spawnInterval = kDt;

    RunFor(200 * kDt);

    int onTheGround = 0;
    int atPlayerHeight = 0;
    for (const auto& spawned : spawner_->activeSpawns) {
        const glm::vec3 p = spawned->transform().position();
        EXPECT_LE(glm::length(glm::vec2(p.x - 5, p.z + 5)), 20.0f + 1e-3f);
        if (std::abs(p.y) < 1e-4f) ++onTheGround;
        else if (std::abs(p.y - 1) < 1e-4f) ++atPlayerHeight;
        EXPECT_NEAR(glm::dot(spawned->transform().up(), glm::vec3(0, 0, -1)), 1.0f, 1e-5f) << "turned -90 about x";
        EXPECT_EQ(spawned->transform().parent(), nullptr);
    }
    EXPECT_GT(onTheGround, 0);
    EXPECT_GT(atPlayerHeight, 0);
    EXPECT_EQ(onTheGround + atPlayerHeight, static_cast<int>(Live()));
}

TEST_F(RandomObjectSpawnerTest, WithNothingToSpawnTheNextTryComesAFullIntervalLater) {
    spawner_->spawnTemplates.clear();
    // The timer goes back to 0 even though nothing was created, so the spawner does not retry
    // every frame.
    RunFor(10);
    EXPECT_FLOAT_EQ(spawner_->timer, 0);
    EXPECT_EQ(Live(), 0u);
}

} // namespace
