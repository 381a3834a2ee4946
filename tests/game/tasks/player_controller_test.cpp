/*
 * Builds a small world with a player, a target and box walls, and checks the path that
 * PlayerController finds between them and the lines it draws from it. Load stores the layout,
 * loads the scene, whose builder reads that layout, and runs one frame, after which the path and
 * lines exist. The first cases check the route itself: step length, step limit, number of rays and
 * the order in which detours are tried. The later ones check when the path is rebuilt as the ends,
 * the walls or the layer mask change, and how both lines behave when the target or a renderer is
 * missing.
 */
#include "game/tasks/player_controller.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/scene.h"

namespace {

constexpr float kDt = 0.02f;
// Wide enough for single-precision error in the diagonal steps, and far below the distances the
// cases tell apart.
constexpr float kTolerance = 1e-4f;
// GoogleTest builds test names from this, so the names in the tables must be unique and free of
// spaces and punctuation.
constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

struct Wall {
    glm::vec3 center;
    glm::vec3 size;
};

// The guide line on a player object, a target, and walls standing on the
// ground at the height the path is tested at.
class PlayerControllerTest : public ::testing::Test {
protected:
    // Registers the builder without running it; Build reads the layout and the two switches at
    // load time, so tests can still change them before Load.
    PlayerControllerTest() {
        engine_.scenes().Add("Guide", [this](engine::Scene& scene) { Build(scene); });
    }

    void Load(glm::vec3 player, glm::vec3 target, const std::vector<Wall>& walls = {}) {
        player_ = player;
        target_ = target;
        walls_ = walls;
        engine_.LoadSceneNow("Guide");
        // The path is built and drawn during a frame, so without this step the lines would still
        // be empty.
        engine_.Step(kDt);
    }

    // Returns a copy, so a result kept by a test does not change with later frames. It goes
    // through worldLine and must not be called when the scene was built without one.
    std::vector<glm::vec3> WorldPoints() const { return guide_->worldLine->positions(); }
    std::vector<glm::vec3> MapPoints() const { return mapLine_->positions(); }

    static void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
        EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
    }

    // Declared before the engine, so it is created first and destroyed last and can take messages
    // for the engine's whole life.
    engine::CapturingLogSink log_;
    engine::Engine engine_;
    // Both switches are read by Build, so changing them after Load has no effect on the scene.
    bool withMapLine_ = true;
    bool withWorldLine_ = true;
    engine::Ref<PlayerController> guide_;
    engine::Ref<engine::LineRenderer> mapLine_;
    engine::Ref<engine::GameObject> targetObject_;

private:
    void Build(engine::Scene& scene) {
        engine::GameObject& player = scene.CreateObject("Player");
        player.transform().localPosition = player_;
        // The controller's worldLine is not assigned anywhere here; the controller has to find
        // this component on its own object.
        if (withWorldLine_) player.AddComponent<engine::LineRenderer>();
        auto& guide = player.AddComponent<PlayerController>();
        if (withMapLine_) {
            mapLine_ = &scene.CreateObject("MapLine").AddComponent<engine::LineRenderer>();
            guide.mapLine = mapLine_;
        }
        engine::GameObject& target = scene.CreateObject("Target");
        target.transform().localPosition = target_;
        guide.target = &target.transform();
        targetObject_ = &target;
        for (std::size_t i = 0; i < walls_.size(); ++i) {
            engine::GameObject& wall = scene.CreateObject("Wall" + std::to_string(i));
            wall.transform().localPosition = walls_[i].center;
            // Sizes are full extents: a centre at height 1 with a height of 2 stands on the ground
            // and reaches up to 2.
            wall.AddComponent<engine::BoxCollider>().size = walls_[i].size;
        }
        guide_ = &guide;
    }

    glm::vec3 player_{0};
    glm::vec3 target_{0};
    std::vector<Wall> walls_;
};

struct OpenGround {
    const char* name;
    float distance;
    // Counts the player's own position as well as the last point.
    int points;
    glm::vec3 last;        // the last point drawn
    glm::vec3 beforeLast;  // the one before it
};

void PrintTo(const OpenGround& c, std::ostream* os) { *os << c.name; }

class PlayerControllerOpenGroundTest : public PlayerControllerTest, public ::testing::WithParamInterface<OpenGround> {};

TEST_P(PlayerControllerOpenGroundTest, StepsTwoUnitsAtATimeUpToFiftySteps) {
    const OpenGround& c = GetParam();
    Load({0, 0, 0}, {c.distance, 0, 0});

    const std::vector<glm::vec3> points = WorldPoints();
    ASSERT_EQ(static_cast<int>(points.size()), c.points);
    ExpectNear(points.front(), {0, 0, 0}, "the player");
    ExpectNear(points.back(), c.last, "the last point");
    ExpectNear(points[points.size() - 2], c.beforeLast, "the point before it");
    // Leaves out both ends, since the last step may be shorter than 2. Writing i + 1 < size also
    // avoids subtracting from an unsigned size.
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        ExpectNear(points[i], {2.0f * static_cast<float>(i), 0, 0}, "a step");
    EXPECT_EQ(guide_->pathPoints.size(), points.size());
}

// A distance of 3 gives points at 0, 2 and 3; 1.5 is less than one step and gives just the two
// ends. At 100 the fiftieth step lands on the target, which makes 51 points. At 200 the same fifty
// steps end at 100, so the line stops short of the target.
INSTANTIATE_TEST_SUITE_P(
    Distances, PlayerControllerOpenGroundTest,
    ::testing::Values(OpenGround{"Three", 3, 3, {3, 0, 0}, {2, 0, 0}},
                      OpenGround{"OneAndAHalf", 1.5f, 2, {1.5f, 0, 0}, {0, 0, 0}},
                      OpenGround{"Hundred", 100, 51, {100, 0, 0}, {98, 0, 0}},
                      OpenGround{"TwoHundredEndsShort", 200, 51, {100, 0, 0}, {98, 0, 0}}),
    kCaseName);

// A straight run towards the target is tested by one ray as far as the first
// thing in the way, not one ray a step; what it meets still turns the path.
struct RaysPerBuild {
    const char* name;
    std::vector<Wall> walls;
    // An upper limit and not an exact count, so a path that needs fewer rays also passes.
    int mostRays;
    bool goesAround;
};
void PrintTo(const RaysPerBuild& c, std::ostream* os) { *os << c.name; }

class PlayerControllerRaysTest : public PlayerControllerTest, public ::testing::WithParamInterface<RaysPerBuild> {};

TEST_P(PlayerControllerRaysTest, AStraightRunIsOneRayUpToWhatBlocksIt) {
    const RaysPerBuild& c = GetParam();
    Load({0, 0, 0}, {60, 0, 0}, c.walls);
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(&engine_);
    ASSERT_NE(physics, nullptr);
    std::vector<engine::PhysicsWorld::RecordedQuery> asked;
    // Recording starts after Load, so it covers the one build requested below and not the one from
    // the first frame.
    physics->RecordQueries(&asked);
    guide_->CalculateSimplePath();
    // The recorder holds a pointer to the local vector, so it is detached before the vector goes
    // out of scope.
    physics->RecordQueries(nullptr);
    EXPECT_LE(static_cast<int>(asked.size()), c.mostRays) << "rays for " << guide_->pathPoints.size() << " points";
    bool around = false;
    // The run goes along x, so a point more than half a unit off in z shows that the path left the
    // straight line.
    for (const glm::vec3& point : guide_->pathPoints) around = around || std::abs(point.z) > 0.5f;
    EXPECT_EQ(around, c.goesAround);
    ExpectNear(guide_->pathPoints.back(), {60, 0, 0}, "the path reaches the target");
}

// Sixty units in steps of 2 make 31 points, yet open ground may cost one ray. The wall half way
// spans z -1.5 to 1.5 and blocks the line at z = 0. The one beside the way spans 1.5 to 4.5, so it
// must cost nothing extra.
INSTANTIATE_TEST_SUITE_P(
    Worlds, PlayerControllerRaysTest,
    ::testing::Values(RaysPerBuild{"OpenGround", {{{0, 1, 40}, {1, 2, 1}}}, 1, false},
                      RaysPerBuild{"AWallHalfWay", {{{30, 1, 0}, {1, 2, 3}}}, 12, true},
                      RaysPerBuild{"AWallBesideTheWay", {{{30, 1, 3}, {1, 2, 3}}}, 1, false}),
    kCaseName);

TEST_F(PlayerControllerTest, ATargetWithinAStepOfThePlayerStillDrawsTwoPoints) {
    // Both ends coincide, so there is no direction to step in; the path is still a start and an
    // end.
    Load({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(WorldPoints().size(), 2u);
}

// A wall across the way at z = 3, between the first and second step towards (0, 0, 10).
const Wall kWallAhead = {{0, 1, 3}, {1, 2, 0.1f}};
// Posts on the 45 and -45 degree detours out of (0, 0, 2).
const Wall kPostRight = {{0.55f, 1, 2.55f}, {0.2f, 2, 0.2f}};
// The -45 degree detour from (0, 0, 2) to (-0.707, 0, 2.707) passes through (-0.55, 2.55), the
// middle of this post.
const Wall kPostLeft = {{-0.55f, 1, 2.55f}, {0.2f, 2, 0.2f}};
// A pocket round (0, 0, 2), open towards the player: its front at z = 2.5
// (or 3.5), its sides at x = +-0.5 from z = 1.
std::vector<Wall> Pocket(float front) {
    // The sides run from z = 1 to the front, so their centre is the mean of the two and their
    // length the difference: a front at 2.5 gives centre 1.75 and length 1.5.
    return {{{0, 1, front}, {4, 2, 0.1f}},
            {{0.5f, 1, (1 + front) / 2}, {0.1f, 2, front - 1}},
            {{-0.5f, 1, (1 + front) / 2}, {0.1f, 2, front - 1}}};
}

struct Detour {
    const char* name;
    std::vector<Wall> walls;
    // Any other value is an exact count, and third is then not looked at.
    std::size_t points; // 0: at least three
    glm::vec3 third;    // the point after (0, 0, 2), when there is one
};

void PrintTo(const Detour& c, std::ostream* os) { *os << c.name; }

class PlayerControllerDetourTest : public PlayerControllerTest, public ::testing::WithParamInterface<Detour> {};

TEST_P(PlayerControllerDetourTest, ABlockedStepTurnsInTheFixedOrderOfAngles) {
    const Detour& c = GetParam();
    Load({0, 0, 0}, {0, 0, 10}, c.walls);

    const std::vector<glm::vec3>& points = guide_->pathPoints;
    ASSERT_GE(points.size(), 2u);
    ExpectNear(points[1], {0, 0, 2}, "the first step is clear");
    // A path that ends walled in has no third point, so the case stops here; the drawn line has to
    // end early as well.
    if (c.points != 0) {
        EXPECT_EQ(points.size(), c.points);
        EXPECT_EQ(WorldPoints().size(), c.points);
        return;
    }
    ASSERT_GE(points.size(), 3u);
    ExpectNear(points[2], c.third, "the detour");
}

// From (0, 0, 2) the full step to z = 4 is blocked in these cases, and the cases close one more
// way out at a time. Detours are one unit long, hence 0.707 on both axes at 45 degrees. The right
// post forces -45 degrees, both posts force 90. A pocket with its front at 3.5 shuts the turns but
// leaves one unit straight ahead, to z = 3. With the front at 2.5 that is shut too, and the path
// stops after two points without reaching the target.
INSTANTIATE_TEST_SUITE_P(
    Walls, PlayerControllerDetourTest,
    ::testing::Values(
        Detour{"FortyFive", {kWallAhead}, 0, {0.70710677f, 0, 2.70710677f}},
        Detour{"MinusFortyFive", {kWallAhead, kPostRight}, 0, {-0.70710677f, 0, 2.70710677f}},
        Detour{"Ninety", {kWallAhead, kPostRight, kPostLeft}, 0, {1, 0, 2}},
        Detour{"HalfStep", Pocket(3.5f), 0, {0, 0, 3}},
        Detour{"WalledIn", Pocket(2.5f), 2, {}}),
    kCaseName);

TEST_F(PlayerControllerTest, AClearDetourOntoTheWorldOriginIsTaken) {
    // The 45 degree detour from here lands on the origin itself.
    const glm::vec3 player = {-0.70710677f, 0, -0.70710677f};
    // The wall at z = 0.5 cuts the full step, which runs from z = -0.707 to 1.293. The half step
    // would end at z = 0.293 and is clear, so taking it would show that a detour point of all
    // zeros was mistaken for no detour.
    Load(player, player + glm::vec3(0, 0, 10), {{{-0.70710677f, 1, 0.5f}, {0.4f, 2, 0.1f}}});

    ASSERT_GE(guide_->pathPoints.size(), 2u);
    ExpectNear(guide_->pathPoints[1], {0, 0, 0}, "the detour, not the half step");
}

TEST_F(PlayerControllerTest, TheObstacleLayerDecidesWhatBlocks) {
    Load({0, 0, 0}, {0, 0, 10}, {kWallAhead});
    ASSERT_GE(guide_->pathPoints.size(), 3u);
    ExpectNear(guide_->pathPoints[2], {0.70710677f, 0, 2.70710677f}, "the wall on layer 0 blocks");

    guide_->obstacleLayer = ~1; // every layer but the walls'
    // One frame is enough although neither end moved: a changed mask does not wait for the timed
    // rebuild.
    engine_.Step(kDt);
    ASSERT_GE(guide_->pathPoints.size(), 3u);
    ExpectNear(guide_->pathPoints[2], {0, 0, 4}, "straight through");
}

TEST_F(PlayerControllerTest, AStillPlayersPathTakesInAChangedWorldWithinAQuarterOfASecond) {
    Load({0, 0, 0}, {0, 0, 10});
    const std::vector<glm::vec3> straight = guide_->pathPoints;
    ASSERT_GE(straight.size(), 3u);
    ExpectNear(straight[2], {0, 0, 4}, "straight ahead");

    engine::GameObject& wall = engine_.CreateObject("NewWall");
    wall.transform().localPosition = kWallAhead.center;
    wall.AddComponent<engine::BoxCollider>().size = kWallAhead.size;
    engine_.Step(kDt);
    // Compares the floats exactly, which holds because the path is kept and not computed again.
    EXPECT_EQ(guide_->pathPoints, straight) << "neither end moved";
    EXPECT_EQ(WorldPoints(), straight);

    // The cast drops any part of a frame, and the added one makes sure the whole period has gone
    // by.
    const int framesToReplan = static_cast<int>(PlayerController::kReplanSeconds / kDt) + 1;
    for (int frame = 0; frame < framesToReplan; ++frame) engine_.Step(kDt);
    ASSERT_GE(guide_->pathPoints.size(), 3u);
    ExpectNear(guide_->pathPoints[2], {0.70710677f, 0, 2.70710677f}, "around the new wall");
    ExpectNear(WorldPoints()[2], {0.70710677f, 0, 2.70710677f}, "drawn");
}

TEST_F(PlayerControllerTest, ThePathIsBuiltAgainOnceAnEndHasMovedPastTheReplanDistance) {
    Load({0, 0, 0}, {0, 0, 5});
    // Half the limit is too little to count as moving, so the line keeps its old start.
    guide_->transform().SetPosition({0, 0, PlayerController::kReplanDistance / 2});
    engine_.Step(kDt);
    ExpectNear(WorldPoints().front(), {0, 0, 0}, "a shuffle on the spot keeps the path");

    // Well past the limit, whether measured from the start of the drawn path or from the last
    // position.
    guide_->transform().SetPosition({0, 0, 2 * PlayerController::kReplanDistance});
    engine_.Step(kDt);
    ExpectNear(WorldPoints().front(), {0, 0, 2 * PlayerController::kReplanDistance}, "a step builds it again");

    targetObject_->transform().SetPosition({0, 0, 6});
    engine_.Step(kDt);
    ExpectNear(WorldPoints().back(), {0, 0, 6}, "so does the target moving");
}

// A walking player moves past the replan distance every frame: the line's
// start follows each frame, and its middle is cast again at most four times a
// second, which still takes in a wall that appears ahead.
TEST_F(PlayerControllerTest, WhileWalkingTheStartFollowsEachFrameAndTheMiddleIsBuiltFourTimesASecond) {
    Load({0, 0, 0}, {0, 0, 10});
    engine::GameObject& wall = engine_.CreateObject("NewWall");
    wall.transform().localPosition = kWallAhead.center;
    wall.AddComponent<engine::BoxCollider>().size = kWallAhead.size;
    // Adding a half before the cast rounds to the nearest whole frame.
    const int framesPerBuild = static_cast<int>(PlayerController::kMovingReplanSeconds / kDt + 0.5);
    int builds = 0;
    // The first and last points follow the ends every frame, so they are left out; what remains
    // changes when the path is cast again. This needs a path of at least two points, or the two
    // iterators would cross.
    std::vector<glm::vec3> middle = {guide_->pathPoints.begin() + 1, guide_->pathPoints.end() - 1};
    const int frames = 5 * framesPerBuild;
    for (int frame = 1; frame <= frames; ++frame) {
        const glm::vec3 at = {0, 0, -0.1f * static_cast<float>(frame)}; // backing away from the wall
        guide_->transform().SetPosition(at);
        engine_.Step(kDt);
        ExpectNear(WorldPoints().front(), at, "the line starts at the player");
        ExpectNear(WorldPoints().back(), {0, 0, 10}, "and ends at the target");
        const std::vector<glm::vec3> now = {guide_->pathPoints.begin() + 1, guide_->pathPoints.end() - 1};
        // Steps are laid out from the player's position, so a rebuild after backing away shifts
        // the inner points and shows up here.
        if (now != middle) ++builds;
        middle = now;
    }
    // Five periods should give about five builds; one more or less is allowed for where the first
    // period begins.
    EXPECT_GE(builds, 4);
    EXPECT_LE(builds, 6) << "built about every " << framesPerBuild << " frames, not every frame";
    bool around = false;
    for (const glm::vec3& point : guide_->pathPoints) around = around || std::abs(point.x) > 0.5f;
    EXPECT_TRUE(around) << "the new wall is in the path";
}

// A target sliding aside while the player walks: the line ends at it every
// frame, and one moving replan period after both stop the whole line is the
// path built afresh from where they stand.
TEST_F(PlayerControllerTest, WhileWalkingTheLineCatchesUpWithAMovingTargetWithinAReplanPeriod) {
    Load({0, 0, 0}, {0, 0, 10}, {kWallAhead});
    // Over these 20 frames the player backs off to z = -2 while the target slides to x = 1, so
    // both ends differ from those of the first path.
    for (int frame = 1; frame <= 20; ++frame) {
        guide_->transform().SetPosition({0, 0, -0.1f * static_cast<float>(frame)});
        const glm::vec3 goal = {0.05f * static_cast<float>(frame), 0, 10};
        targetObject_->transform().SetPosition(goal);
        engine_.Step(kDt);
        ExpectNear(WorldPoints().back(), goal, "the line ends at the target");
    }
    // Both stop: one period later the line is the one they would now get.
    const int framesPerBuild = static_cast<int>(PlayerController::kMovingReplanSeconds / kDt) + 1;
    for (int frame = 0; frame < framesPerBuild; ++frame) engine_.Step(kDt);
    // Copied before the explicit build below, which replaces pathPoints, so the drawn line is
    // compared with a fresh result.
    const std::vector<glm::vec3> drawn = WorldPoints();
    guide_->CalculateSimplePath();
    ASSERT_EQ(drawn.size(), guide_->pathPoints.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) ExpectNear(drawn[i], guide_->pathPoints[i], "as built afresh");
}

TEST_F(PlayerControllerTest, TheMapLineCopiesThePathFlatAtAHeightOfFiveHundredths) {
    // Both ends lie at height 1.5, so a map line that merely copied the path would fail the height
    // check.
    Load({1, 1.5f, -2}, {7, 1.5f, 6}, {kWallAhead});

    const std::vector<glm::vec3> world = WorldPoints();
    const std::vector<glm::vec3> map = MapPoints();
    ASSERT_EQ(map.size(), world.size());
    ASSERT_GT(map.size(), 2u);
    // Points match index by index: (1, 1.5, -2) on the world line becomes (1, 0.05, -2) on the
    // map.
    for (std::size_t i = 0; i < map.size(); ++i) {
        EXPECT_FLOAT_EQ(map[i].x, world[i].x);
        EXPECT_FLOAT_EQ(map[i].y, 0.05f);
        EXPECT_FLOAT_EQ(map[i].z, world[i].z);
        EXPECT_FLOAT_EQ(world[i].y, 1.5f);
    }
}

TEST_F(PlayerControllerTest, WidthsAreSetWhenEnabled) {
    Load({0, 0, 0}, {0, 0, 3});
    // Build sets no widths, so these values come from the controller itself.
    EXPECT_FLOAT_EQ(guide_->worldLine->startWidth, 0.2f);
    EXPECT_FLOAT_EQ(guide_->worldLine->endWidth, 0.2f);
    EXPECT_FLOAT_EQ(mapLine_->startWidth, 0.5f);
    EXPECT_FLOAT_EQ(mapLine_->endWidth, 0.5f);
    EXPECT_EQ(PlayerController::ins, guide_);
}

TEST_F(PlayerControllerTest, ClearingTheTargetEmptiesBothLinesTheNextFrame) {
    Load({0, 0, 0}, {0, 0, 5});
    // Points at z = 0, 2, 4 and 5.
    ASSERT_EQ(WorldPoints().size(), 4u);

    // Resetting the reference tells the controller nothing, so both lines stay until its next
    // frame; ClearTarget below empties the line without waiting for one.
    guide_->target.Reset();
    EXPECT_EQ(WorldPoints().size(), 4u);
    engine_.Step(kDt);
    EXPECT_TRUE(WorldPoints().empty());
    EXPECT_TRUE(MapPoints().empty());
    EXPECT_TRUE(guide_->pathPoints.empty());

    guide_->SetTarget(&targetObject_->transform());
    // A new target is drawn in the next frame, not by SetTarget itself.
    engine_.Step(kDt);
    EXPECT_EQ(WorldPoints().size(), 4u);
    guide_->ClearTarget();
    EXPECT_TRUE(WorldPoints().empty()) << "at once";
    EXPECT_EQ(guide_->target.Get(), nullptr);
}

TEST_F(PlayerControllerTest, ADestroyedTargetReadsAsNone) {
    Load({0, 0, 0}, {0, 0, 5});
    engine::Destroy(*targetObject_);
    // Two frames leave room for a destruction that takes effect at the end of the first.
    engine_.Step(kDt);
    engine_.Step(kDt);
    EXPECT_TRUE(WorldPoints().empty());
}

TEST_F(PlayerControllerTest, TheLineFollowsThePlayer) {
    Load({0, 0, 0}, {0, 0, 5});
    // One unit is left to the target, less than a step, so the four points shrink to the two ends.
    guide_->transform().SetPosition({0, 0, 4});
    engine_.Step(kDt);
    EXPECT_EQ(WorldPoints().size(), 2u);
    ExpectNear(WorldPoints().front(), {0, 0, 4}, "the player's new place");
}

TEST_F(PlayerControllerTest, WithoutAMapLineOnlyTheWorldLineIsDrawn) {
    withMapLine_ = false;
    Load({0, 0, 0}, {0, 0, 3});
    EXPECT_EQ(WorldPoints().size(), 3u);
    // A map line is optional: leaving it out must not log an error.
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(PlayerControllerTest, WithoutAWorldLineItIsLoggedAndOnlyThePathIsKept) {
    withWorldLine_ = false;
    Load({0, 0, 0}, {0, 0, 3});
    EXPECT_TRUE(log_.Contains("PlayerController: 'Player' has no LineRenderer for the guide line"));
    // Reads the path from the controller, because WorldPoints would go through the missing
    // renderer.
    EXPECT_EQ(guide_->pathPoints.size(), 3u);
    // The map line does not depend on the world line and still gets the points at 0, 2 and 3.
    EXPECT_EQ(MapPoints().size(), 3u);
}

} // namespace
