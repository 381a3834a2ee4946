// The task list's start from the store: rows restored, start events re-sent,
// and the lowest-ID task not done handed out 1 s later.
#include "game/tasks/task_manager.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/tasks/tasks_fixture.h"

namespace Corvane::testing {
namespace {

// Loads the gameplay scene over a prepared store and checks what the task manager restores and
// which task it hands out. Each test fills the task list, the store and any change to the world
// before loading, because the fixture builds the scene from them during the load. Checks made
// right after the load see the restored state; those after another 1.1 s see the delayed
// assignment too. One table varies the stored progress and a second removes scene data the
// assignment looks for, while the single tests cover list order, start events, markers and broken
// entries.
struct StoredStart {
    const char* name;
    // Keys and values written to the store before the scene loads.
    std::vector<std::pair<std::string, int>> stored;
    std::vector<int> rowsAtStart;     // right after the first frame
    int handedOut;                    // the task whose stage shows 1 s later
    std::vector<int> rowsAfter;       // once the assignment ran
    std::size_t assignedSounds;       // played by that assignment
    int startEvents;                  // sent to the receiver in all
};

void PrintTo(const StoredStart& c, std::ostream* os) { *os << c.name; }

// The class serves both the table and the single tests. Tests declared with TEST_F have no
// parameter, so GetParam() must not be called from them.
class TaskManagerStartTest : public TasksFixture, public ::testing::WithParamInterface<StoredStart> {};

TEST_P(TaskManagerStartTest, RestoresRowsAndHandsOutTheLowestTaskNotDone) {
    const StoredStart& c = GetParam();
    tasks_ = {Task(1, "Open", 1, 0, 2), Task(2, "Clean", 3, 0, 3), Task(3, "Repair", 1, 0, 0)};
    // Each task sends its start event to the same receiver, so the receiver's counter gives the
    // total over all tasks.
    for (TaskItem& task : tasks_) {
        task.Starting_Object = kReceiverName;
        task.Starting_Event_Name = "OnTaskStart";
    }
    for (const auto& [key, value] : c.stored) store().SetInt(key, value);

    LoadGameplay();
    EXPECT_EQ(RowIDs(), c.rowsAtStart);
    EXPECT_EQ(ActiveStages(), std::vector<int>{0}) << "nothing switches before the 1 s wait";

    RunFor(1.1);
    // A task's stage has index ID - 1. For task 2 that is root 1: the guide line aims at child 1
    // of root 1, and the task's destination is child 0 of the next root, 2.
    EXPECT_EQ(ActiveStages(), std::vector<int>{c.handedOut - 1});
    EXPECT_EQ(world_.guide->target.Get(), StagePoint(c.handedOut - 1, 1));
    EXPECT_EQ(TaskOf(c.handedOut).destinationpoint.Get(), StagePoint(c.handedOut, 0));
    EXPECT_EQ(RowIDs(), c.rowsAfter);
    EXPECT_EQ(Heard(kAssignedClip), c.assignedSounds);
    EXPECT_EQ(store().GetInt("TaskAssigned" + std::to_string(c.handedOut)), 1);
    // One event per start is expected in every case, so a task whose row was restored must not get
    // a second one when the assignment runs.
    EXPECT_EQ(world_.receiver->starts, c.startEvents);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The cases differ in whether the task handed out already had its row. In TaskTwoAssignedPartWay
// row 2 is back at once, so the assignment switches the stage and the guide but adds no row and
// plays no sound. In TaskOneDone nothing is restored, and row 2 arrives with its sound a second
// later.
INSTANTIATE_TEST_SUITE_P(
    FromTheStore, TaskManagerStartTest,
    ::testing::Values(
        StoredStart{"Empty", {}, {}, 1, {1}, 1, 1},
        StoredStart{"TaskTwoAssignedPartWay",
                    {{"Task1", 1}, {"TaskAssigned1", 1}, {"TaskAssigned2", 1}, {"Task_Amount2", 2}},
                    {2}, 2, {2}, 0, 1},
        StoredStart{"TaskOneDone", {{"Task1", 1}, {"TaskAssigned1", 1}}, {}, 2, {2}, 1, 1},
        StoredStart{"TaskOneAssignedNotStarted", {{"TaskAssigned1", 1}}, {1}, 1, {1}, 0, 1}),
    kCaseName);

TEST_F(TaskManagerStartTest, ARestoredRowShowsItsStoredCount) {
    tasks_ = {Task(1, "Open"), Task(2, "Clean", 3)};
    // Task 1 is done, so task 2 is the one with a row, restored with 2 of its 3 steps to go. No
    // time is run after the load, so everything checked here comes from the restore and not from
    // the assignment.
    store().SetInt("Task1", 1);
    store().SetInt("TaskAssigned2", 1);
    store().SetInt("Task_Amount2", 2);

    LoadGameplay();
    EXPECT_EQ(TaskOf(2).Amount, 2);
    EXPECT_TRUE(TaskOf(2).isAssigned);
    EXPECT_TRUE(TaskOf(1).isDone);
    EXPECT_TRUE(CounterShown(2));
    EXPECT_EQ(CounterText(2), "2");
    EXPECT_EQ(RowOf(2)->Description->text, "Do task 2");
    EXPECT_EQ(RowOf(2)->Image->sprite, TaskOf(2).Icon);
    EXPECT_EQ(RowOf(2)->gameObject().transform().parent(), &world_.panel->transform());
}

TEST_F(TaskManagerStartTest, TheAssetsOwnProgressGivesWayToTheStore) {
    tasks_ = {Task(1, "Open", 4), Task(2, "Clean")};
    // The asset claims to be done with 1 step left, while the store is empty. After the load the
    // flags are cleared and the amount is back at the total of 4.
    tasks_[0].isDone = true;
    tasks_[0].isAssigned = true;
    tasks_[0].Amount = 1;
    tasks_[1].isAssigned = true;

    LoadGameplay();
    EXPECT_FALSE(TaskOf(1).isDone);
    EXPECT_FALSE(TaskOf(1).isAssigned);
    EXPECT_EQ(TaskOf(1).Amount, 4) << "nothing stored: the full count";
    EXPECT_FALSE(TaskOf(2).isAssigned);
    EXPECT_EQ(RowIDs(), std::vector<int>{});
}

TEST_F(TaskManagerStartTest, AStoredCountAboveTheTotalIsReadAsTheTotal) {
    tasks_ = {Task(1, "Build", 2)};
    store().SetInt("TaskAssigned1", 1);
    // 5 is above the task's total of 2, so both the amount and the counter text must read 2.
    store().SetInt("Task_Amount1", 5);

    LoadGameplay();
    EXPECT_EQ(TaskOf(1).Amount, 2);
    EXPECT_EQ(CounterText(1), "2");
}

TEST_F(TaskManagerStartTest, EveryTaskDoneHandsOutNothing) {
    tasks_ = {Task(1, "Open"), Task(2, "Clean")};
    store().SetInt("Task1", 1);
    store().SetInt("Task2", 1);

    LoadGameplay();
    // Runs well past the 1 s wait, so a late assignment would show up as a row, a stage switch or
    // a sound.
    RunFor(2);
    EXPECT_EQ(RowIDs(), std::vector<int>{});
    EXPECT_EQ(ActiveStages(), std::vector<int>{0});
    EXPECT_EQ(Heard(kAssignedClip), 0u);
}

TEST_F(TaskManagerStartTest, WithoutAssignOnStartOnlyTheRowsComeBack) {
    tasks_ = {Task(1, "Open"), Task(2, "Clean")};
    // Task 1's row comes from this key during the load. With assigning on start turned off, the
    // guide line gets no target and the stage stays as the scene was built.
    store().SetInt("TaskAssigned1", 1);
    adjustWorld_ = [](TaskWorld& w) { w.manager->AssignTheTaskOnStart = false; };

    LoadGameplay();
    RunFor(2);
    EXPECT_EQ(RowIDs(), std::vector<int>{1});
    EXPECT_EQ(world_.guide->target.Get(), nullptr);
    EXPECT_EQ(ActiveStages(), std::vector<int>{0});
}

TEST_F(TaskManagerStartTest, TheLowestIdIsHandedOutWhateverTheListOrder) {
    tasks_ = {Task(3, "Repair"), Task(1, "Open"), Task(2, "Clean")};

    LoadGameplay();
    RunFor(1.1);
    EXPECT_EQ(RowIDs(), std::vector<int>{1});
    EXPECT_EQ(ActiveStages(), std::vector<int>{0});
}

TEST_F(TaskManagerStartTest, AssignTaskHandsOutAnyTaskOneSecondLater) {
    tasks_ = {Task(1, "Open"), Task(5, "Clean")};
    // Keeps the automatic assignment out of the way, so the row that appears can only come from
    // the call to AssignTask.
    adjustWorld_ = [](TaskWorld& w) { w.manager->AssignTheTaskOnStart = false; };
    LoadGameplay();

    tasks().AssignTask(5);
    // The two runs bracket the 1 s wait: no row at 0.9 s, and the row at 1.1 s. Task 5 then shows
    // stage index 4, even though task 1 is not done.
    RunFor(0.9);
    EXPECT_EQ(RowIDs(), std::vector<int>{});
    RunFor(0.2);
    EXPECT_EQ(RowIDs(), std::vector<int>{5});
    EXPECT_EQ(ActiveStages(), std::vector<int>{4});
    EXPECT_EQ(store().GetInt("TaskAssigned5"), 1);
}

TEST_F(TaskManagerStartTest, AnAssignmentOfAnUnknownIdChangesNothing) {
    LoadGameplay();
    RunFor(1.1);
    const std::vector<int> rows = RowIDs();

    // The default list holds IDs 1 to 9, so 42 matches nothing. The rows were noted after the
    // first assignment had run, so any difference would come from this call.
    tasks().AssignTask(42);
    RunFor(1.1);
    EXPECT_EQ(RowIDs(), rows);
    EXPECT_EQ(ActiveStages(), std::vector<int>{0});
}

TEST_F(TaskManagerStartTest, AStartEventWithoutItsObjectIsSkipped) {
    tasks_ = {Task(1, "Open")};
    // No object in the scene has this name. The event is dropped without an error and the row is
    // still made.
    tasks_[0].Starting_Object = "Nowhere";
    tasks_[0].Starting_Event_Name = "OnTaskStart";

    LoadGameplay();
    RunFor(1.1);
    EXPECT_EQ(RowIDs(), std::vector<int>{1});
    EXPECT_EQ(world_.receiver->starts, 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(TaskManagerStartTest, AStartEventNoComponentTakesIsLogged) {
    tasks_ = {Task(1, "Open")};
    tasks_[0].Starting_Object = kReceiverName;
    // The object exists, but its message table has no such entry. This case is logged as an error,
    // unlike a missing object, and the row is made all the same.
    tasks_[0].Starting_Event_Name = "Unheard";

    LoadGameplay();
    RunFor(1.1);
    EXPECT_EQ(RowIDs(), std::vector<int>{1});
    EXPECT_EQ(Errors(), std::vector<std::string>{"SendMessage Unheard has no receiver on 'Receiver'"});
}

TEST_F(TaskManagerStartTest, AMarkerIsLoggedWithTheObjectItNames) {
    tasks_ = {Task(1, "Open"), Task(2, "Clean")};
    tasks_[0].ShowMarker = true;
    tasks_[0].MarkerName = kReceiverName;
    tasks_[1].ShowMarker = true;
    tasks_[1].MarkerName = "Nowhere";
    // With task 1 done, the first load hands out task 2, whose marker names an object that is not
    // in the scene. The receiver's name belongs to task 1's marker and must not turn up in the
    // log.
    store().SetInt("Task1", 1);

    LoadGameplay();
    RunFor(1.1);
    EXPECT_TRUE(Errors().empty()) << "a marker is news, not a fault";
    EXPECT_EQ(log_.Count("Nowhere"), 1) << "the name told, and nothing found";
    EXPECT_FALSE(log_.Contains(kReceiverName));

    log_.Clear();
    // Makes task 1 the lowest unfinished task again. TaskAssigned2 was written by the first load's
    // assignment and would otherwise bring row 2 back.
    store().DeleteKey("Task1");
    store().DeleteKey("TaskAssigned2");
    LoadGameplay();
    RunFor(1.1);
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
    EXPECT_EQ(log_.Count(kReceiverName), 2) << "the name, then the object found";
}

// Scene data the assignment needs and does not find is logged and skipped.
struct MissingSceneData {
    const char* name;
    // How many stage roots the scene is built with; valid indexes run from 0 to one less.
    int stageCount;
    int taskID;
    bool withGuide;
    // The manager's error lines, in the order they are logged.
    std::vector<std::string> errors;
    std::vector<int> activeStages;
};

void PrintTo(const MissingSceneData& c, std::ostream* os) { *os << c.name; }

class TaskManagerSceneDataTest : public TasksFixture, public ::testing::WithParamInterface<MissingSceneData> {
protected:
    // Without the stage registry's own line about its missing stage 6.
    std::vector<std::string> TaskManagerErrors() const {
        std::vector<std::string> errors;
        // Searching backwards from position 0 can match only at the start of a line, so this keeps
        // the lines that begin with the manager's prefix.
        for (const std::string& line : Errors())
            if (line.rfind("TaskManager: ", 0) == 0) errors.push_back(line);
        return errors;
    }
};

TEST_P(TaskManagerSceneDataTest, IsLoggedAndSkipped) {
    const MissingSceneData& c = GetParam();
    // Has to be set before the load, which creates the stage roots from this number.
    stageCount_ = c.stageCount;
    tasks_ = {Task(c.taskID, "Open")};
    const bool withGuide = c.withGuide;
    adjustWorld_ = [withGuide](TaskWorld& w) {
        if (!withGuide) w.manager->playerController = nullptr;
    };

    LoadGameplay();
    RunFor(1.1);
    EXPECT_EQ(TaskManagerErrors(), c.errors);
    EXPECT_EQ(ActiveStages(), c.activeStages);
    EXPECT_EQ(RowIDs(), std::vector<int>{c.taskID}) << "the row comes all the same";
}

// With 3 roots the indexes end at 2. Task 3 finds its own root 2 but not root 3 for the
// destination. Task 5 misses both 4 and 5, and its own root is asked for twice, with the
// destination in between. Task 0 asks for index -1 twice, while its destination root 0 exists.
// Where the task's own root is missing, no stage is left active: stage 0 is switched off and
// nothing replaces it.
INSTANTIATE_TEST_SUITE_P(
    Assignment, TaskManagerSceneDataTest,
    ::testing::Values(
        MissingSceneData{"NoDestinationRoot", 3, 3, true,
                         {"TaskManager: stage root 3 is missing (3 in the registry)"}, {2}},
        MissingSceneData{"NoStageRoot", 3, 5, true,
                         {"TaskManager: stage root 4 is missing (3 in the registry)",
                          "TaskManager: stage root 5 is missing (3 in the registry)",
                          "TaskManager: stage root 4 is missing (3 in the registry)"},
                         {}},
        MissingSceneData{"IdZero", 3, 0, true,
                         {"TaskManager: stage root -1 is missing (3 in the registry)",
                          "TaskManager: stage root -1 is missing (3 in the registry)"},
                         {}},
        MissingSceneData{"NoGuideLine", 10, 1, false,
                         {"TaskManager: no playerController to guide to task 1"}, {0}}),
    kCaseName);

TEST_F(TaskManagerSceneDataTest, AStageRootWithoutItsGuidePointLeavesTheTargetAlone) {
    tasks_ = {Task(1, "Open")};
    adjustWorld_ = [](TaskWorld& w) {
        // Only the destination point is left on stage root 0.
        engine::Transform& root = w.stageRoots[0]->transform();
        while (root.childCount() > 1) root.GetChild(1)->SetParent(nullptr);
    };

    LoadGameplay();
    RunFor(1.1);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"Transform child out of bounds: 'Stage0' has 1 children, index 1 asked"});
    EXPECT_EQ(world_.guide->target.Get(), nullptr);
    EXPECT_EQ(ActiveStages(), std::vector<int>{0});
    EXPECT_EQ(RowIDs(), std::vector<int>{1});
}

TEST_F(TaskManagerSceneDataTest, AnEmptyTaskEntryIsLoggedAndSkipped) {
    tasks_ = {Task(1, "Open")};
    // Puts the empty entry in front, so the log names index 0 and task 1 sits behind it. Handing
    // out the task and counting a report must both get past the empty entry.
    adjustWorld_ = [](TaskWorld& w) { w.manager->Tasks.insert(w.manager->Tasks.begin(), nullptr); };

    LoadGameplay();
    RunFor(1.1);
    EXPECT_EQ(Errors(), std::vector<std::string>{"TaskManager: task entry 0 is empty"});
    EXPECT_EQ(RowIDs(), std::vector<int>{1});
    Report("Open");
    EXPECT_TRUE(TaskOf(1).isDone);
}

TEST_F(TaskManagerSceneDataTest, ATemplateWithoutARowIsLogged) {
    tasks_ = {Task(1, "Open")};
    adjustWorld_ = [](TaskWorld& w) {
        w.manager->TaskTemplate = std::make_shared<engine::Prefab>(
            "Plain", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                return scene.CreateObject("Plain", parent);
            });
    };

    LoadGameplay();
    RunFor(1.1);
    EXPECT_EQ(Errors(), std::vector<std::string>{"TaskManager: the TaskTemplate 'Plain' has no TaskItemUI"});
    EXPECT_EQ(RowIDs(), std::vector<int>{});
    // The child count is read after one more frame, by which time the copy made from the template
    // must be gone from the panel.
    Frames(1);
    EXPECT_EQ(world_.panel->transform().childCount(), 0u) << "the plain copy is removed again";
}

} // namespace
} // namespace Corvane::testing
