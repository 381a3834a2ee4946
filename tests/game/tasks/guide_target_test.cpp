/*
 * Checks the free functions that read, set and clear the guide line's target, both in a gameplay
 * scene and in an engine that has no guide line.
 */
#include "game/tasks/guide_target.h"

#include <gtest/gtest.h>

#include "tests/game/tasks/tasks_fixture.h"

namespace Corvane::testing {
namespace {

class GuideTargetTest : public TasksFixture {};

TEST_F(GuideTargetTest, ReadsAndWritesTheGuideLinesTarget) {
    tasks_ = {Task(1, "Open")};
    LoadGameplay();
    EXPECT_FALSE(HasGuideTarget()) << "nothing handed out yet";

    // The first task, and with it a target, has been handed out by 1.1 seconds.
    RunFor(1.1);
    ASSERT_TRUE(HasGuideTarget());
    AimGuideTarget(*StagePoint(3, 2));
    EXPECT_EQ(world_.guide->target.Get(), StagePoint(3, 2));
    // Aiming changes just the target; the drawn positions follow in the next frame.
    Frames(1);
    EXPECT_FALSE(world_.guide->worldLine->positions().empty());

    ClearGuideTarget();
    EXPECT_FALSE(HasGuideTarget());
    Frames(1);
    EXPECT_TRUE(world_.guide->worldLine->positions().empty());
}

TEST(GuideTargetWithoutGuideLine, HasNoTargetAndIgnoresWrites) {
    engine::Engine engine;
    engine::GameObject& point = engine.CreateObject("Point");
    EXPECT_FALSE(HasGuideTarget());
    AimGuideTarget(point.transform());
    ClearGuideTarget();
    EXPECT_FALSE(HasGuideTarget());
}

} // namespace
} // namespace Corvane::testing
