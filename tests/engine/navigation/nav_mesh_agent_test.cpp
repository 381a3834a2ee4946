/*
 * Drives agents over a small walkable yard and checks placement, path shape, speed, stopping,
 * warping and disabling. The fixture loads the boxes as a scene first, so the walkable surface
 * exists by the time a test adds an agent. A test then sets a destination, moves time on in fixed
 * engine steps and reads the agent's state back. Heights are compared within 0.25, as the surface
 * need not lie exactly on top of the floor.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Seconds per step, so 50 steps make one second of walking.
constexpr float kDt = 0.02f;

// A 20 x 20 floor, its top at y = 0, with a wall across the middle that
// leaves a gap at the +x end, and a raised island nobody can walk to.
class NavMeshAgentTest : public ::testing::Test {
protected:
    NavMeshAgentTest() {
        engine_.scenes().Add("Yard", [](Scene& scene) {
            auto box = [&](const char* name, glm::vec3 centre, glm::vec3 size) {
                GameObject& object = scene.CreateObject(name);
                object.transform().localPosition = centre;
                object.AddComponent<BoxCollider>().size = size;
            };
            // Half the height above a centre of -0.5 puts the top at y = 0, and the floor spans
            // -10 to 10 in x and z.
            box("Floor", {0, -0.5f, 0}, {20, 1, 20});
            // The gap is therefore the strip from x = 6 to 10.
            box("Wall", {-2, 1.5f, 0}, {16, 3, 1}); // from x = -10 to 6
            // The top is at 5 + 0.5 = 5.5, and the nearest edge, at x = 37, is far beyond the
            // floor's end at 10.
            box("Island", {40, 5, 40}, {6, 1, 6});
        });
        engine_.LoadSceneNow("Yard");
    }
    NavMeshAgent& MakeAgent(glm::vec3 at) {
        GameObject& walker = engine_.CreateObject("Walker");
        // The position is set before the agent is added, so that the agent starts from where it
        // should stand.
        walker.transform().localPosition = at;
        return walker.AddComponent<NavMeshAgent>();
    }
    bool WalkUntil(NavMeshAgent& agent, float within, double limitSeconds) {
        // A limit of 30 seconds gives 1500 steps. The distance is read before each step, so an
        // agent that is already close enough returns without moving time on.
        for (int n = 0; n < static_cast<int>(limitSeconds / kDt); ++n) {
            if (agent.remainingDistance() <= within) return true;
            engine_.Step(kDt);
        }
        return false;
    }

    // Declared before the engine, so it is constructed first and destroyed last, and is there for
    // the engine's whole life.
    CapturingLogSink log_;
    Engine engine_;
};

TEST_F(NavMeshAgentTest, AnEnabledAgentStandsOnTheSurface) {
    // Starts 1.2 above the floor, so a height near 0 shows that adding the agent brought it down,
    // with no step run.
    NavMeshAgent& agent = MakeAgent({-5, 1.2f, -5});

    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().y, 0, 0.25f);
    EXPECT_FALSE(agent.hasPath());
}

TEST_F(NavMeshAgentTest, TheShortestWalkGoesRoundTheWallThroughTheGap) {
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, corners));

    // A straight path needs just its two ends; a bend adds at least a third corner.
    ASSERT_GE(corners.size(), 3u) << "not straight through the wall";
    bool throughTheGap = false;
    for (const glm::vec3& corner : corners) throughTheGap |= corner.x > 6;
    EXPECT_TRUE(throughTheGap);
    EXPECT_NEAR(glm::length(corners.back() - glm::vec3(-5, 0, 5)), 0, 0.3f);
}

TEST_F(NavMeshAgentTest, AnAgentWalksThereAtItsSpeedAndStopsWithItsPath) {
    NavMeshAgent& agent = MakeAgent({-5, 0, -5});
    agent.speed = 2;
    ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
    EXPECT_TRUE(agent.hasPath());
    const float pathLength = agent.remainingDistance();
    // Even hugging the wall's end at x = 6, each diagonal leg is about 11.9 long and the wall 1
    // thick, about 24.8 in all.
    EXPECT_GT(pathLength, 20.0f) << "round the wall is far longer than the 10 straight across";

    // Three seconds at speed 2 cover at most 6 units, well within the first leg, so no corner
    // disturbs the measured speed.
    for (int n = 0; n < 150; ++n) engine_.Step(kDt);
    EXPECT_NEAR(glm::length(agent.velocity()), 2, 1e-3f) << "cruising";

    ASSERT_TRUE(WalkUntil(agent, 0.01f, 30));
    EXPECT_LT(glm::length(agent.transform().position() - glm::vec3(-5, 0, 5)), 0.3f);
    for (int n = 0; n < 10; ++n) engine_.Step(kDt);
    EXPECT_FLOAT_EQ(glm::length(agent.velocity()), 0);
    EXPECT_TRUE(agent.hasPath()) << "the path stays after arriving";
    EXPECT_NEAR(agent.remainingDistance(), 0, 1e-3f);
}

TEST_F(NavMeshAgentTest, ItStopsShortByItsStoppingDistanceAndFacesItsWay) {
    // At x = 8 the straight line to the goal runs through the gap, so the agent walks along +z,
    // which is the direction the facing check expects.
    NavMeshAgent& agent = MakeAgent({8, 0, -8});
    agent.stoppingDistance = 1.5f;
    agent.angularSpeed = 720;
    ASSERT_TRUE(agent.SetDestination({8, 0, 8}));

    for (int n = 0; n < 100; ++n) engine_.Step(kDt);
    EXPECT_GT(agent.transform().forward().z, 0.99f) << "facing along its walk";
    for (int n = 0; n < 500; ++n) engine_.Step(kDt);

    EXPECT_NEAR(agent.remainingDistance(), 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(glm::length(agent.velocity()), 0);
}

TEST_F(NavMeshAgentTest, AStoppedAgentHoldsItsPlaceAndKeepsItsPath) {
    NavMeshAgent& agent = MakeAgent({8, 0, -8});
    ASSERT_TRUE(agent.SetDestination({8, 0, 8}));
    for (int n = 0; n < 25; ++n) engine_.Step(kDt);

    agent.isStopped = true;
    // Read before any further step, so the exact comparison below also catches a slide during the
    // first step after stopping.
    const glm::vec3 held = agent.transform().position();
    for (int n = 0; n < 50; ++n) engine_.Step(kDt);

    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_FLOAT_EQ(glm::length(agent.velocity()), 0);
    EXPECT_TRUE(agent.hasPath());
    agent.isStopped = false;
    for (int n = 0; n < 50; ++n) engine_.Step(kDt);
    EXPECT_GT(agent.transform().position().z, held.z);
}

TEST_F(NavMeshAgentTest, AnUnreachablePlaceIsWalkedTowardsAsFarAsTheSurfaceGoes) {
    NavMeshAgent& agent = MakeAgent({0, 0, -5});

    EXPECT_FALSE(agent.SetDestination({0, 0, 80})) << "nowhere near any surface";
    EXPECT_FALSE(agent.hasPath());
    ASSERT_TRUE(agent.SetDestination({40, 5.5f, 40})) << "the island's top is a surface";
    EXPECT_LT(glm::length(glm::vec2(agent.destination().x, agent.destination().z) - glm::vec2(40, 40)), 1e-3f);
    // Thirty seconds, enough to show that the agent does not leave the floor, whose edge is at x =
    // 10.
    for (int n = 0; n < 1500; ++n) engine_.Step(kDt);
    EXPECT_LT(agent.transform().position().x, 10.5f) << "it stays on its own floor";
}

TEST_F(NavMeshAgentTest, DisablingDropsThePathAndAFarOffAgentIsNotOnTheSurface) {
    NavMeshAgent& agent = MakeAgent({8, 0, -8});
    ASSERT_TRUE(agent.SetDestination({8, 0, 8}));

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.hasPath());

    // Far above the floor, unlike the 1.2 that an agent is brought down from, so it gets no place
    // on the surface and a later destination is refused.
    NavMeshAgent& lost = MakeAgent({0, 30, 0});
    EXPECT_FALSE(lost.isOnNavMesh());
    EXPECT_FALSE(lost.SetDestination({8, 0, 8}));
    EXPECT_TRUE(log_.ContainsSubstring("is not close enough to the walkable surface"));
}

TEST_F(NavMeshAgentTest, WarpMovesOntoTheSurfaceAndDropsThePath) {
    NavMeshAgent& agent = MakeAgent({8, 0, -8});
    ASSERT_TRUE(agent.SetDestination({8, 0, 8}));

    // The target is 0.5 above the floor: x must be kept while the height is brought down to the
    // surface.
    ASSERT_TRUE(agent.Warp({-8, 0.5f, 8}));

    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(agent.transform().position().x, -8, 1e-3f);
    EXPECT_NEAR(agent.transform().position().y, 0, 0.25f);
}

} // namespace
} // namespace engine
