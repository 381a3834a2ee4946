// The target arrow as the task list drives it: pointed at a task's marker
// when the task is handed out or restored, let go when a task completes.
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/ui/immediate_gui.h"
#include "game/tasks/target_pointer.h"
#include "game/tasks/task_manager.h"
#include "tests/game/tasks/tasks_fixture.h"

namespace Corvane::testing {
namespace {

constexpr const char* kMarkerName = "Marker1";

// Task 1 carries a marker and task 2 none, unless a test changes the list before it calls
// LoadGameplay.
class TaskManagerArrowTest : public TasksFixture {
protected:
    TaskManagerArrowTest() {
        tasks_ = {Task(1, "Step1", 1, 0, 2), Task(2, "Step2")};
        tasks_[0].ShowMarker = true;
        tasks_[0].MarkerName = kMarkerName;
        // The hook runs while LoadGameplay builds the world, so marker_ is empty before that and
        // the object exists when the manager searches for its name.
        adjustWorld_ = [this](TaskWorld&) { marker_ = &engine_.activeScene().CreateObject(kMarkerName); };
    }

    // Dereferences the world's arrow, so it must not be called once a test has destroyed it;
    // TargetPointer::Instance can still be asked.
    TargetPointer& arrow() { return *world_.arrow; }
    // Puts the marker 50 units in front of the camera, level with it, so the arrow shows above it.
    void MarkerAhead() {
        const engine::Transform& camera = scene_.cameraMain->transform();
        marker_->transform().SetPosition(camera.position() + camera.forward() * 50.0f);
    }
    // Matches any line that contains the text and returns it whole, with its level and in log
    // order, so a comparison also catches extra words around the name.
    std::vector<std::pair<engine::LogLevel, std::string>> LinesAbout(const std::string& text) const {
        std::vector<std::pair<engine::LogLevel, std::string>> lines;
        for (const engine::LogLine& line : log_.Lines())
            if (line.text.find(text) != std::string::npos) lines.emplace_back(line.level, line.text);
        return lines;
    }

    engine::Ref<engine::GameObject> marker_;
};

TEST_F(TaskManagerArrowTest, HandingOutATaskWithAMarkerPointsTheArrowAtItAndLogsTheName) {
    LoadGameplay();
    EXPECT_FALSE(arrow().IsEnabled()) << "off until the first marker";
    // The first task is handed out about a second after the load; 1.1 seconds takes the test just
    // past it.
    RunFor(1.1);
    EXPECT_TRUE(arrow().IsEnabled());
    EXPECT_EQ(arrow().PointedTarget.Get(), marker_.Get());
    EXPECT_EQ(LinesAbout(kMarkerName), (std::vector<std::pair<engine::LogLevel, std::string>>{
                                           {engine::LogLevel::Info, kMarkerName},
                                           {engine::LogLevel::Info, kMarkerName}}));

    MarkerAhead();
    Frames(1);
    ASSERT_EQ(engine::GUI::Drawn().size(), 1u);
    EXPECT_EQ(engine::GUI::Drawn().front().texture, arrow().arrow);
}

TEST_F(TaskManagerArrowTest, ACompletedTaskLetsTheArrowGoAtOnceAndAMarkerlessNextTaskLeavesItEmpty) {
    LoadGameplay();
    RunFor(1.1);
    MarkerAhead();
    Report("Step1");
    // No frame has run since Report, so the target must be dropped within that call and not later
    // with the pay or the next task.
    EXPECT_FALSE(arrow().PointedTarget) << "with the tick";
    Frames(1);
    EXPECT_TRUE(engine::GUI::Drawn().empty());
    // Passes the handover four seconds after the completion. Task 2 has no marker, so the target
    // stays empty though the arrow stays enabled.
    RunFor(4);
    ASSERT_EQ(RowIDs(true), std::vector<int>{2});
    EXPECT_FALSE(arrow().PointedTarget);
    EXPECT_TRUE(arrow().IsEnabled()) << "nothing in the game switches it off";
}

TEST_F(TaskManagerArrowTest, ATaskRestoredAtTheStartPointsTheArrowAgainWithoutLoggingTheMarker) {
    // Has to be stored before the load, since the manager reads it as it starts. The arrow is then
    // set without any waiting.
    store().SetInt("TaskAssigned1", 1);
    LoadGameplay();
    EXPECT_TRUE(arrow().IsEnabled());
    EXPECT_EQ(arrow().PointedTarget.Get(), marker_.Get());
    RunFor(1.1);
    EXPECT_EQ(RowIDs(), std::vector<int>{1}) << "no second row";
    EXPECT_TRUE(LinesAbout(kMarkerName).empty());
}

// Both tasks are restored in one start. Task 1 sets the arrow and the failed search for task 2
// must neither clear it nor log an error.
TEST_F(TaskManagerArrowTest, AMarkerThatIsNotFoundLeavesTheArrowAsItWas) {
    tasks_[1].ShowMarker = true;
    tasks_[1].MarkerName = "Nowhere";
    store().SetInt("TaskAssigned1", 1);
    store().SetInt("TaskAssigned2", 1);
    LoadGameplay();
    ASSERT_EQ(RowIDs(), (std::vector<int>{1, 2}));
    EXPECT_EQ(arrow().PointedTarget.Get(), marker_.Get()) << "task 2's marker is missing, task 1's stands";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(TaskManagerArrowTest, ATaskWithoutShowMarkerOrWithoutANameLeavesTheArrowAlone) {
    tasks_[0].ShowMarker = false;
    tasks_[1].ShowMarker = true;
    tasks_[1].MarkerName = "";
    // Marks task 1 as done, so the wait below hands out task 2, whose marker name is empty.
    store().SetInt("Task1", 1);
    LoadGameplay();
    RunFor(1.1);
    ASSERT_EQ(RowIDs(), std::vector<int>{2});
    EXPECT_FALSE(arrow().IsEnabled());
    EXPECT_FALSE(arrow().PointedTarget);
    EXPECT_TRUE(LinesAbout(kMarkerName).empty());
}

TEST_F(TaskManagerArrowTest, AMarkerWithoutAnArrowInTheSceneIsLoggedAndTheTaskGoesOn) {
    LoadGameplay();
    engine::Destroy(arrow());
    // One frame is far shorter than the wait for the first task, so the arrow is gone by the time
    // that task looks for it.
    Frames(1);
    RunFor(1.1);
    EXPECT_EQ(RowIDs(), std::vector<int>{1});
    EXPECT_EQ(Errors(), (std::vector<std::string>{"TaskManager: no target arrow to point at the marker of task 1"}));
}

TEST_F(TaskManagerArrowTest, RemoveTargetWithoutAnArrowInTheSceneDoesNothing) {
    LoadGameplay();
    RunFor(1.1);
    engine::Destroy(arrow());
    Frames(1);
    // Confirms that Instance reads as empty after the destruction. RemoveTarget is then tried
    // directly, and once more by way of a real completion.
    ASSERT_FALSE(TargetPointer::Instance);
    tasks().RemoveTarget();
    Report("Step1");
    EXPECT_TRUE(TaskOf(1).isDone);
}

} // namespace
} // namespace Corvane::testing
