// A task's completion on its timeline (tick, pay, next task, its stage), the
// payout that survives leaving the scene, the civilians, and the reset and
// reload after the last task.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene_manager.h"
#include "engine/objects.h"
#include "game/tasks/task_manager.h"
#include "tests/game/tasks/tasks_fixture.h"

namespace Corvane::testing {
namespace {

class TaskManagerCompletionTest : public TasksFixture {
protected:
    // Loads the scene and waits for the first assignment.
    void Start() {
        LoadGameplay();
        RunFor(1.1);
    }
    bool NoticeShown() { return canvas().Panel_SpendGetNotification->activeSelf(); }
    std::string NoticeText() { return canvas().Text_SpendGetNotification->text; }
};

TEST_F(TaskManagerCompletionTest, TickAtOncePayAfterTwoSecondsNextTaskAndItsStageAfterFour) {
    tasks_[0].CoinAmount = 50;
    tasks_[0].End_Object = kReceiverName;
    tasks_[0].End_Event_Name = "OnTaskEnd";
    Start();
    ASSERT_EQ(RowIDs(), std::vector<int>{1});
    ASSERT_EQ(Heard(kAssignedClip), 1u);

    // RunToMark counts from this moment and not from the call before it, so 1.9 and 2.1 stand just
    // before and just after the payment at two seconds.
    Mark();
    Report("Step1");
    EXPECT_EQ(RowOf(1)->Image->sprite, tick_);
    EXPECT_EQ(RowOf(1)->Description->color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(store().GetInt("Task1"), 1);
    EXPECT_EQ(store().GetInt("TaskPayout1"), 50) << "the coins are stored with the done flag";
    // The done flag and the owed coins must both be saved by now. If only the flag were saved,
    // leaving the game in the next two seconds would lose the coins, as a done task is not
    // completed again.
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_EQ(Money(), kStartingMoney);

    RunToMark(1.9);
    EXPECT_EQ(Money(), kStartingMoney);
    EXPECT_TRUE(RowOf(1)->gameObject().activeSelf());
    EXPECT_EQ(Heard(kCompletedClip), 0u);
    EXPECT_EQ(world_.receiver->ends, 0);

    RunToMark(2.1);
    EXPECT_EQ(Money(), kStartingMoney + 50);
    // The debt is deleted and saved together with the payment; if it stayed, the next start would
    // pay the 50 again.
    EXPECT_FALSE(store().HasKey("TaskPayout1"));
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_EQ(Heard(kCoinClip), 1u);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), "+50");
    EXPECT_EQ(Heard(kCompletedClip), 1u);
    EXPECT_FALSE(RowOf(1)->gameObject().activeSelf());
    EXPECT_EQ(world_.receiver->ends, 1);

    RunToMark(3.9);
    EXPECT_EQ(RowIDs(), std::vector<int>{1}) << "the next task's row waits for its stage";
    EXPECT_EQ(ActiveStages(), std::vector<int>{0});
    EXPECT_EQ(world_.guide->target.Get(), StagePoint(0, 1));

    RunToMark(4.1);
    EXPECT_EQ(RowIDs(), (std::vector<int>{1, 2}));
    // The plain list still holds the finished row of task 1, which is only switched off; with true
    // it gives just the active rows.
    EXPECT_EQ(RowIDs(true), std::vector<int>{2});
    EXPECT_EQ(Heard(kAssignedClip), 2u);
    EXPECT_EQ(store().GetInt("TaskAssigned2"), 1);
    // Stages count from 0, so task 2 plays on stage 1.
    EXPECT_EQ(ActiveStages(), std::vector<int>{1});
    EXPECT_EQ(world_.guide->target.Get(), StagePoint(1, 1));
    EXPECT_EQ(TaskOf(2).destinationpoint.Get(), StagePoint(2, 0));
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    // A new start pays nothing twice.
    LoadGameplay();
    RunFor(1.1);
    EXPECT_EQ(Money(), kStartingMoney + 50);
    EXPECT_EQ(RowIDs(), std::vector<int>{2});
}

TEST_F(TaskManagerCompletionTest, ATaskWithoutCoinsPaysNothingAndShowsNoNotice) {
    Start();
    Mark();
    Report("Step1");
    // With no coins there is no debt to store, but the clip and the hiding of the row still come
    // at two seconds.
    EXPECT_FALSE(store().HasKey("TaskPayout1"));
    RunToMark(2.1);
    EXPECT_EQ(Money(), kStartingMoney);
    EXPECT_EQ(Heard(kCoinClip), 0u);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(Heard(kCompletedClip), 1u);
    EXPECT_FALSE(RowOf(1)->gameObject().activeSelf());
}

TEST_F(TaskManagerCompletionTest, CoinsEarnedJustBeforeLeavingThePlayAreAddedAtTheNextStart) {
    tasks_[0].CoinAmount = 75;
    Start();
    Mark();
    Report("Step1");
    // Halfway to the payment: the coins are owed and saved but not yet paid.
    RunToMark(1);

    engine::SceneManager::LoadScene(kEmptyScene);
    RunFor(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), kEmptyScene);
    EXPECT_EQ(Money(), kStartingMoney) << "the pay routine went with the scene";
    EXPECT_EQ(store().GetInt("TaskPayout1"), 75);

    LoadGameplay();
    // Checked straight after the load, so the debt is settled during the start and does not wait
    // for the first task.
    EXPECT_EQ(Money(), kStartingMoney + 75);
    EXPECT_FALSE(store().HasKey("TaskPayout1"));
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_TRUE(log_.Contains("TaskManager: paying the coins of task 1 left from the last run"));
    EXPECT_EQ(Heard(kCoinClip), 1u);

    // Long enough for a second payment to show up if the debt were still counted. Task 2 was never
    // assigned before the scene was left, so it is handed out now.
    RunFor(4);
    EXPECT_EQ(Money(), kStartingMoney + 75);
    EXPECT_EQ(RowIDs(), std::vector<int>{2}) << "the next start hands out task 2";
}

TEST_F(TaskManagerCompletionTest, CoinsWithNoEconomyManagerToPayThemWaitForTheNextStart) {
    tasks_[0].CoinAmount = 30;
    Start();
    Mark();
    Report("Step1");
    // Removes the economy manager within the two seconds, so the payment finds nobody to take it.
    // The debt must then stay stored, and the next load brings a new manager that receives it.
    engine::Destroy(manager().gameObject());

    RunToMark(2.1);
    EXPECT_EQ(Money(), kStartingMoney);
    EXPECT_EQ(store().GetInt("TaskPayout1"), 30);
    EXPECT_EQ(Errors(), std::vector<std::string>{"TaskManager: no AdvancedGameManager to pay task 1; its coins "
                                                 "stay stored for the next start"});

    LoadGameplay();
    EXPECT_EQ(Money(), kStartingMoney + 30);
}

// Whether the civilians come out after a completion, by the registry's size.
struct CiviliansCase {
    const char* name;
    int stageCount;
    bool switchedOn;
};

void PrintTo(const CiviliansCase& c, std::ostream* os) { *os << c.name; }

class TaskManagerCiviliansTest : public TaskManagerCompletionTest,
                                 public ::testing::WithParamInterface<CiviliansCase> {};

TEST_P(TaskManagerCiviliansTest, ComeOutThreeSecondsAfterACompletionWhenStageRootSixExists) {
    const CiviliansCase& c = GetParam();
    // Must be set before Start, which builds the world with that many stages.
    stageCount_ = c.stageCount;
    Start();
    ASSERT_FALSE(world_.npcs->activeSelf());

    Mark();
    Report("Step1");
    RunToMark(2.9);
    EXPECT_FALSE(world_.npcs->activeSelf());
    RunToMark(3.1);
    EXPECT_EQ(world_.npcs->activeSelf(), c.switchedOn);
    EXPECT_EQ(log_.Count("GameManager level."), c.switchedOn ? 1 : 0);
}

// The civilians depend on the stage with index 6. Ten roots have it; six roots have only the
// indices 0 to 5, so nothing comes out.
INSTANTIATE_TEST_SUITE_P(Registry, TaskManagerCiviliansTest,
                         ::testing::Values(CiviliansCase{"TenStageRoots", 10, true},
                                           CiviliansCase{"SixStageRoots", 6, false}),
                         kCaseName);

// Stored progress with tasks 1 to 8 done and task 9 assigned with one step to go.
class TaskManagerResetTest : public TaskManagerCompletionTest {
protected:
    TaskManagerResetTest() {
        // One of the two steps is already stored below, so a single Report completes task 9.
        tasks_[8].TotalAmount = 2;
        tasks_[8].CoinAmount = 40;
        for (int id = 1; id <= 9; ++id) {
            store().SetInt("TaskAssigned" + std::to_string(id), 1);
            if (id < 9) store().SetInt("Task" + std::to_string(id), 1);
        }
        // A count left over from a finished task, so that the reset has more to clear than the
        // keys of task 9.
        store().SetInt("Task_Amount3", 1);
        store().SetInt("Task_Amount9", 1);
    }
    // Returns the names of the keys still stored, out of 9 x 3 possible ones, so a failure shows
    // which the reset has missed.
    std::vector<std::string> TaskKeysLeft() {
        std::vector<std::string> left;
        for (int id = 1; id <= 9; ++id)
            for (const char* prefix : {"Task", "Task_Amount", "TaskAssigned"})
                if (store().HasKey(prefix + std::to_string(id))) left.push_back(prefix + std::to_string(id));
        return left;
    }
};

TEST_F(TaskManagerResetTest, AfterTaskNineTheProgressIsClearedSavedAndGamePlayReloadsWithTaskOne) {
    Start();
    ASSERT_EQ(RowIDs(), std::vector<int>{9});
    ASSERT_EQ(ActiveStages(), std::vector<int>{8});
    // The Ref turns false once its manager is destroyed, which is how the test tells a real reload
    // from a manager that lives on.
    const engine::Ref<TaskManager> first = TaskManager::Instance;

    Mark();
    Report("Step9");
    // The reset is due at three seconds and the reload at six; each is checked just before and
    // just after.
    RunToMark(2.9);
    EXPECT_EQ(store().GetInt("Task1"), 1);
    EXPECT_FALSE(log_.Contains("Restart level."));

    RunToMark(3.1);
    EXPECT_EQ(TaskKeysLeft(), std::vector<std::string>{});
    EXPECT_FALSE(store().HasUnsavedChanges()) << "a crash now must not leave every task done";
    EXPECT_TRUE(canvas().Panel_Loading->activeSelf());
    EXPECT_EQ(log_.Count("Restart level."), 1);
    // The coins of task 9 were paid at two seconds, ahead of the reset, so clearing the progress
    // does not take them away.
    EXPECT_EQ(Money(), kStartingMoney + 40);

    RunToMark(5.9);
    EXPECT_EQ(TaskManager::Instance, first);
    RunToMark(6.1);
    EXPECT_FALSE(first) << "GamePlay was loaded afresh";
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kGameplayScene);
    EXPECT_EQ(RowIDs(), std::vector<int>{});
    EXPECT_FALSE(canvas().Panel_Loading->activeSelf());

    // The reloaded scene starts at about six seconds and waits its own second before task 1, so
    // the row is there by 7.2 but not at 6.1.
    RunToMark(7.2);
    EXPECT_EQ(RowIDs(), std::vector<int>{1});
    EXPECT_EQ(CounterShown(1), false);
    EXPECT_EQ(ActiveStages(), std::vector<int>{0});
    EXPECT_EQ(store().GetInt("TaskAssigned1"), 1);
    EXPECT_EQ(Money(), kStartingMoney + 40);
}

TEST_F(TaskManagerResetTest, EveryTaskStartsFromItsFullCountAfterTheReset) {
    tasks_[2].TotalAmount = 4;
    Start();
    Report("Step9");
    RunFor(6.2);
    // Makes sure that world_ already refers to the reloaded scene, as TaskOf would otherwise read
    // the old list. Task 3 must then have all 4 steps, not the stored count of 1.
    ASSERT_EQ(TaskManager::Instance.Get(), world_.manager.Get());
    EXPECT_EQ(TaskOf(3).Amount, 4);
}

// The ends of the list that do not reset.
struct LastTaskCase {
    const char* name;
    bool resetOnStart;
    // Becomes NextTaskIDToAssign of task 9; 0 stands for no next task.
    int next;
};

void PrintTo(const LastTaskCase& c, std::ostream* os) { *os << c.name; }

class TaskManagerLastTaskTest : public TaskManagerResetTest, public ::testing::WithParamInterface<LastTaskCase> {};

// The reset needs both a next task and ResetOnStart. Each case takes away one of them and keeps
// the other.
TEST_P(TaskManagerLastTaskTest, KeepsTheProgressAndTheScene) {
    const LastTaskCase& c = GetParam();
    tasks_[8].NextTaskIDToAssign = c.next;
    const bool resetOnStart = c.resetOnStart;
    // The hook changes the manager while the world is being built, so it has to be set before
    // Start. It holds its own copy of the flag.
    adjustWorld_ = [resetOnStart](TaskWorld& w) { w.manager->ResetOnStart = resetOnStart; };
    Start();
    const engine::Ref<TaskManager> first = TaskManager::Instance;

    Report("Step9");
    // Seven seconds pass the points of the reset and the reload, so neither can still be pending
    // when the checks run.
    RunFor(7);
    EXPECT_TRUE(first);
    EXPECT_FALSE(log_.Contains("Restart level."));
    EXPECT_FALSE(canvas().Panel_Loading->activeSelf());
    EXPECT_EQ(store().GetInt("Task1"), 1);
    EXPECT_EQ(store().GetInt("Task9"), 1);
    EXPECT_EQ(RowIDs(true), std::vector<int>{}) << "no new task";
    // Restoring task 9 at the start plays no assignment clip, so even one would mean that a new
    // task was handed out.
    EXPECT_EQ(Heard(kAssignedClip), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ends, TaskManagerLastTaskTest,
                         ::testing::Values(LastTaskCase{"NoNextTask", true, 0},
                                           LastTaskCase{"ResetSwitchedOff", false, 1}),
                         kCaseName);

TEST_F(TaskManagerCompletionTest, ATaskUpToEightWithoutANextTaskEndsTheList) {
    tasks_[0].NextTaskIDToAssign = 0;
    Start();
    Report("Step1");
    // Passes both the reset point at three seconds and the handover at four. With no next task the
    // stage of task 1 stays active.
    RunFor(5);
    EXPECT_EQ(RowIDs(true), std::vector<int>{});
    EXPECT_EQ(ActiveStages(), std::vector<int>{0});
    EXPECT_FALSE(log_.Contains("Restart level."));
}

} // namespace
} // namespace Corvane::testing
