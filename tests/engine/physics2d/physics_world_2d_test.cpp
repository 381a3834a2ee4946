// Planar trigger contacts: overlap of boxes and circles at their transforms'
// poses, and enter / stay / exit messages in the fixed step.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/trigger_handler_2d.h"
#include "tests/engine/test_scene_fixture.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Shape2D;

// The half extents run from the centre, so {1, 1} makes a box 2 by 2. The angle is in degrees: 90
// lays an upright box on its side.
Shape2D Box(glm::vec2 center, glm::vec2 half, float angle = 0) {
    Shape2D s;
    s.kind = Shape2D::Kind::Box;
    s.center = center;
    s.halfExtents = half;
    s.angle = angle;
    return s;
}
Shape2D Circle(glm::vec2 center, float radius) {
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = center;
    s.radius = radius;
    return s;
}

struct OverlapCase {
    const char* name;
    Shape2D a;
    Shape2D b;
    bool overlap;
};

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, MatchesTheGeometry) {
    EXPECT_EQ(engine::Overlap(GetParam().a, GetParam().b), GetParam().overlap);
    EXPECT_EQ(engine::Overlap(GetParam().b, GetParam().a), GetParam().overlap) << "symmetric";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTest,
    ::testing::Values(OverlapCase{"CirclesApart", Circle({0, 0}, 1), Circle({2.5f, 0}, 1), false},
                      OverlapCase{"CirclesTouching", Circle({0, 0}, 1), Circle({2, 0}, 1), true},
                      OverlapCase{"CircleBesideBoxCorner", Circle({1.8f, 1.8f}, 1), Box({0, 0}, {1, 1}), false},
                      OverlapCase{"CircleOnBoxEdge", Circle({1.5f, 0}, 0.6f), Box({0, 0}, {1, 1}), true},
                      OverlapCase{"CircleInsideTurnedBox", Circle({0, 1.3f}, 0.1f), Box({0, 0}, {0.2f, 1.5f}, 0), true},
                      OverlapCase{"CircleMissesTurnedBox", Circle({0, 1.3f}, 0.1f), Box({0, 0}, {0.2f, 1.5f}, 90), false},
                      OverlapCase{"BoxesApart", Box({0, 0}, {1, 1}), Box({2.1f, 0}, {1, 1}), false},
                      OverlapCase{"BoxesOverlap", Box({0, 0}, {1, 1}), Box({1.9f, 0.5f}, {1, 1}), true},
                      OverlapCase{"DiamondClearsSquareCorner", Box({0, 0}, {1, 1}), Box({2.3f, 2.3f}, {1, 1}, 45), false},
                      OverlapCase{"DiamondReachesSquareEdge", Box({0, 0}, {1, 1}), Box({2.3f, 0}, {1, 1}, 45), true}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes "<object>.<Message> <other object>".
class TriggerRecorder final : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    explicit TriggerRecorder(engine::test::EventLog* log) : log_(log) {}
    void OnTriggerEnter2D(Collider2D& other) override { Record("Enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Record("Stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Record("Exit", other); }

private:
    void Record(const char* what, Collider2D& other) { log_->push_back(name() + "." + what + " " + other.name()); }
    engine::test::EventLog* log_;
};

class PhysicsWorld2DTest : public engine::test::SceneFixture {
protected:
    // The needle covers x from -0.5 to 0.5 and y from 9 to 11. The peg hangs on the wheel, 10 from
    // its centre, so turning the wheel swings it in and out of the needle. Just the needle is a
    // trigger, which is enough for both to get messages.
    void Build() {
        LoadNow("Planar", [this](engine::Scene& scene) {
            engine::GameObject& needle = scene.CreateObject("Needle");
            needle.transform().localPosition = {0, 10, 0};
            auto& box = needle.AddComponent<BoxCollider2D>();
            box.size = {1, 2};
            box.isTrigger = true;
            needle.AddComponent<TriggerRecorder>(&log);
            needle_ = &box;

            engine::GameObject& wheel = scene.CreateObject("Wheel");
            wheel_ = &wheel.transform();
            engine::GameObject& peg = scene.CreateObject("Peg", &wheel.transform());
            peg.transform().localPosition = {10, 0, 0}; // a quarter turn away from the needle
            peg.AddComponent<CircleCollider2D>().radius = 0.5f;
            peg.AddComponent<TriggerRecorder>(&log);
            peg_ = peg.GetComponent<CircleCollider2D>();
        });
    }
    void TurnWheel(float degrees) { wheel_->SetEulerAngles({0, 0, degrees}); }

    engine::Ref<BoxCollider2D> needle_;
    engine::Ref<CircleCollider2D> peg_;
    engine::Ref<engine::Transform> wheel_;
};

TEST_F(PhysicsWorld2DTest, APegTurnedUnderTheNeedleEntersStaysAndExits) {
    Build();
    Step();
    EXPECT_TRUE(log.empty());
    TurnWheel(90); // counter-clockwise: (10, 0) goes to (0, 10)
    Step();
    EXPECT_EQ(log, (engine::test::EventLog{"Needle.Enter Peg", "Peg.Enter Needle"}));
    Step();
    // Entries 0 and 1 are the enters, 2 and 3 the stays, 4 and 5 the exits once the peg has gone
    // on to (-10, 0).
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "Needle.Stay Peg");
    TurnWheel(180);
    Step();
    EXPECT_EQ(log.back(), "Peg.Exit Needle");
    EXPECT_EQ(log[4], "Needle.Exit Peg");
}

TEST_F(PhysicsWorld2DTest, TwoSolidCollidersMakeNoContact) {
    Build();
    needle_->isTrigger = false;
    TurnWheel(90);
    Step(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsWorld2DTest, DisablingEndsTheContactAtOnceAndEnablingEntersAgain) {
    Build();
    TurnWheel(90);
    Step();
    log.clear();
    needle_->SetEnabled(false);
    // No step runs between the switch and this check: SetEnabled itself sends both exits. The next
    // step must not send them again, so the log stays at two.
    EXPECT_EQ(log, (engine::test::EventLog{"Needle.Exit Peg", "Peg.Exit Needle"}));
    Step();
    EXPECT_EQ(log.size(), 2u);
    needle_->SetEnabled(true);
    Step();
    EXPECT_EQ(log.back(), "Peg.Enter Needle");
}

TEST_F(PhysicsWorld2DTest, ADestroyedPegLeavesTheWorld) {
    Build();
    TurnWheel(90);
    Step();
    engine::PhysicsWorld2D* world = engine::PhysicsWorld2D::Find(&engine);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->ContactCount(), 1u);
    engine.Destroy(peg_->gameObject());
    Step();
    EXPECT_EQ(world->ColliderCount(), 1u);
    EXPECT_EQ(world->ContactCount(), 0u);
}

TEST_F(PhysicsWorld2DTest, ScaleAndOffsetMoveTheShape) {
    Build();
    peg_->offset = {0, 4}; // at (10, 4) unturned
    peg_->transform().localScale = {4, 4, 1};
    const Shape2D shape = peg_->WorldShape();
    // The scale multiplies the radius, 0.5 * 4 = 2, and the offset, 4 * 4 = 16, but not the peg's
    // own place at x = 10. No step has run, so the shape comes from the transform as it stands.
    EXPECT_FLOAT_EQ(shape.radius, 2);
    EXPECT_NEAR(shape.center.x, 10, 1e-4);
    EXPECT_NEAR(shape.center.y, 16, 1e-4);
}

} // namespace
