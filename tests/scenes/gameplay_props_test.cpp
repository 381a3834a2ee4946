/*
 * Checks the moving props of the gameplay scene by playing it: the map camera, the fountain, the
 * leaves and the pool water. Each test starts from a scene that has run one frame, brings about a
 * cause such as a button press, a new player position or ten seconds of play, and then reads the
 * result from the live objects.
 */
#include "scenes/gameplay_props.h"

#include <cmath>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "game/hud/game_canvas.h"
#include "game/player/hero_player_script.h"
#include "game/world/random_object_spawner.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

class GamePlayPropsTest : public GamePlaySceneFixture {
protected:
    // The seed has to come before Start, since building the scene or its first frame may already
    // draw random numbers.
    GamePlayPropsTest() {
        engine::Random::Seed(11); // where the leaves land
        Start();
    }
    engine::Transform& Player() { return Corvane::HeroPlayerScript::Instance->transform(); }
};

TEST_F(GamePlayPropsTest, TheOpenMapFollowsThePlayerAndZoomsFromItsButtons) {
    Corvane::GameCanvas& hud = *Corvane::GameCanvas::Instance;
    hud.ToogleMap();
    engine_.Step(kDt);

    engine::GameObject& mapCamera = *hud.MapPanelCamera;
    const glm::vec3 player = Player().position();
    EXPECT_NEAR(mapCamera.transform().position().x, player.x, 1e-4f);
    EXPECT_NEAR(mapCamera.transform().position().z, player.z, 1e-4f);
    EXPECT_FLOAT_EQ(mapCamera.transform().position().y, 120);

    auto& camera = *mapCamera.GetComponent<engine::Camera>();
    EXPECT_TRUE(camera.orthographic);
    // The starting size is read from the camera, so the test fixes the step of 5 and its undoing,
    // not the size itself.
    const float size = camera.orthographicSize;
    ASSERT_TRUE(Find("Button_ZoomIn").GetComponent<engine::Button>()->Click());
    EXPECT_FLOAT_EQ(camera.orthographicSize, size - 5);
    ASSERT_TRUE(Find("Button_ZoomOut").GetComponent<engine::Button>()->Click());
    EXPECT_FLOAT_EQ(camera.orthographicSize, size);
}

TEST_F(GamePlayPropsTest, WalkingUpToTheFountainSetsItSpraying) {
    EXPECT_EQ(engine_.FindActive("Fountain Spray"), nullptr);
    engine::GameObject& fountain = Find("Fountain");

    // The player is put there directly instead of walking; the five frames that follow give the
    // trigger time to notice.
    Player().SetPosition(fountain.transform().position() + glm::vec3(0, 1, 0));
    RunFor(0.1);

    engine::GameObject& spray = Find("Fountain Spray");
    EXPECT_TRUE(spray.GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(engine_.FindActive("Fountain Trigger"), nullptr) << "it fires once";
}

TEST_F(GamePlayPropsTest, LeavesBlowInAroundThePlayerAndThePoolWaterFlows) {
    RunFor(10.1);

    const auto& leaves = Find("Leaf Spawner").GetComponent<RandomObjectSpawner>()->activeSpawns;
    // Stops here on any other count, because the next line reads the first element.
    ASSERT_EQ(leaves.size(), 1u);
    const glm::vec3 leaf = leaves[0]->transform().position();
    // Measured on the ground plane with height left out; the leaf's height has its own check
    // below.
    EXPECT_LE(glm::length(glm::vec2(leaf.x, leaf.z) - glm::vec2(Player().position().x, Player().position().z)),
              20.5f);
    EXPECT_NEAR(leaf.y, 0, 0.05f) << "on the ground";

    // At half a width a second, 10 s in it has come round to where it started and on to 0.05.
    auto* water = Find("Pool Water").GetComponent<engine::MeshRenderer>();
    // The tolerance of 0.015 is 0.03 s of flow, so being one 0.02 s frame early or late still
    // passes.
    EXPECT_NEAR(water->material()->mainTextureOffset().x, 0.05f, 0.015f);
    // The first task's marker is the one error line the gameplay start writes.
    EXPECT_TRUE(log_.TextsAtLevel(engine::LogLevel::Error).empty());
}

} // namespace
