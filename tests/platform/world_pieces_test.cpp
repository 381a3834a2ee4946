// What the world shows of the game's own pieces, on screenshots: the bar over
// an item being worked, the dust where something is built, a poster's
// hologram on its board and a box carried before the eyes.

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/render/camera.h"
#include "game/inventory/inventory_manager.h"
#include "game/player/box_script.h"
#include "tests/platform/picture.h"
#include "tests/platform/screenshot_fixture.h"

namespace {

using WorldPiecesTest = ScreenshotTest;

// The first task up to its hold: the broom picked up, E held on the machine.
constexpr const char* kToTheMachine =
    "5.6 axis Mouse X -0.22\n5.62 axis Mouse X 0\n6.7 key down E\n6.8 key up E\n7.0 axis Mouse X -0.14\n"
    "7.02 axis Mouse X 0\n";
constexpr const char* kHold = "8.2 key down E\n";

int CountNear(const Picture& shot, glm::vec3 color, float tolerance) {
    int count = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (Near(shot.At(x, y), color, tolerance)) ++count;
    return count;
}

// Held, the work left shows as a green bar over the machine; not held, there is none.
TEST_F(WorldPiecesTest, TheBarOfTheWorkLeftStandsOverTheMachineWhileEIsHeld) {
    const glm::vec3 bar = {0.35f, 0.9f, 0.4f};
    const Picture held = Play("GamePlay", 9.5, std::string(kToTheMachine) + kHold);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 over = camera->WorldToViewportPoint(Find("Dusty Machine Fill").transform().position());
    const int x = static_cast<int>(over.x * static_cast<float>(held.width));
    const int y = held.height - static_cast<int>(over.y * static_cast<float>(held.height));
    // Filled from the left, so its left end is where the bar begins.
    EXPECT_GT(held.Share(x - 60, y - 8, x + 60, y + 8, [&](glm::vec3 c) { return Near(c, bar, 0.1f); }), 0.1);

    const Picture idle = Play("GamePlay", 9.5, kToTheMachine);
    EXPECT_GT(CountNear(held, bar, 0.1f), 300);
    EXPECT_LT(CountNear(idle, bar, 0.1f), 20);
}

// The puff where a piece is built lasts its half second and its grains
// settle: soon after, the view has dust in it; a few seconds on, it is the
// view without the puff, pixel for pixel.
TEST_F(WorldPiecesTest, BuildDustSettlesAfterItsEffectsTime) {
    auto puffAt = [&](double seconds, bool puff) {
        return PlayActing("GamePlay", seconds, "", 6.0, [puff](Runner&) {
            if (!puff) return;
            const Corvane::InventoryManager* inventory = Corvane::InventoryManager::Instance.Get();
            ASSERT_TRUE(inventory && inventory->buildParticle);
            // Two units ahead of the eye, where a built piece would stand.
            const engine::Camera* camera = engine::Camera::main();
            ASSERT_NE(camera, nullptr);
            const engine::Transform& eye = camera->transform();
            inventory->buildParticle->Instantiate(eye.position() + eye.forward() * 2.0f - glm::vec3(0, 0.8f, 0),
                                                  glm::quat(1, 0, 0, 0));
        });
    };
    // Around where the puff stands, ahead of the eye and below it.
    auto differing = [](const Picture& a, const Picture& b) {
        int count = 0;
        for (int y = a.height / 3; y < a.height; ++y)
            for (int x = a.width / 4; x < a.width * 3 / 4; ++x)
                if (glm::any(glm::greaterThan(glm::abs(a.At(x, y) - b.At(x, y)), glm::vec3(0.02f)))) ++count;
        return count;
    };
    const Picture soonWith = puffAt(6.4, true);
    const Picture soonWithout = puffAt(6.4, false);
    EXPECT_GT(differing(soonWith, soonWithout), 200) << "no dust where the piece was built";
    const Picture laterWith = puffAt(8.0, true);
    const Picture laterWithout = puffAt(8.0, false);
    EXPECT_EQ(differing(laterWith, laterWithout), 0) << "the dust never settles";

}

// Carried, the box rides a little below and in front of the eyes: its top and
// its front both show, from the bottom of the view up to about its middle,
// not a thin slab cut by the near plane.
TEST_F(WorldPiecesTest, ACarriedBoxReadsAsABoxBelowTheView) {
    const Picture shot = PlayActing("GamePlay", 6.5, "", 6.0, [](Runner& runner) {
        engine::GameObject* box = runner.engine().FindActive("Box");
        ASSERT_NE(box, nullptr);
        auto* carry = box->GetComponent<Corvane::BoxScript>();
        ASSERT_NE(carry, nullptr);
        ASSERT_TRUE(carry->Interact());
    });
    const glm::vec3 cardboard = {0.72f, 0.55f, 0.35f};
    int rows = 0;
    for (int y = shot.height / 2; y < shot.height; ++y)
        if (SameHue(shot.At(shot.width / 2, y), cardboard, 0.06f)) ++rows;
    // The box reaches from the bottom edge to a little under the middle.
    EXPECT_GT(rows, shot.height * 4 / 10) << rows << " rows of cardboard";
    EXPECT_TRUE(SameHue(shot.At(shot.width / 2, shot.height - 5), cardboard, 0.06f)) << "its front is cut away";
}


// Taken out of the stock before the lobby board, the poster's hologram shows
// on the board's face at the crosshair, tinted as its placement check says,
// rather than on the wall behind the board.
TEST_F(WorldPiecesTest, ThePostersHologramShowsOnTheBoardsFace) {
    std::ifstream in(std::string(CARETAKER_EXAMPLES) + "/all-tasks.timeline");
    std::stringstream timeline;
    timeline << in.rdbuf();
    // The poster's row is pressed at 113.25 and the hologram put up at 114.05.
    const Picture shot = Play("GamePlay", 113.9, timeline.str());
    ASSERT_NE(runner_->engine().FindActive("Board_Lobby"), nullptr);
    const glm::vec3 seen = shot.Mean(shot.width / 2 - 20, shot.height / 2 + 12, shot.width / 2 + 20, shot.height / 2 + 30);
    const glm::vec3 cork = {0.75f, 0.6f, 0.4f};
    EXPECT_FALSE(SameHue(seen, cork, 0.05f)) << "the board's cork, not the hologram";
    EXPECT_GT(seen.g, seen.r + 0.1f) << "the hologram's green (it may stand here)";
}

} // namespace
