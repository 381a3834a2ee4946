// Counting reported objectives against the tasks, forward and back, in strict
// ID order, with the exact keys the store keeps.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/tasks/task_manager.h"
#include "tests/game/tasks/tasks_fixture.h"

namespace Corvane::testing {
namespace {

// Drives the task manager with objective reports and checks each result in three places: the task
// in memory, the counter on its row and the keys in the store. Tests that start from earlier
// progress write their keys before the scene loads, because rows and counts are restored during
// the load. StartWith then runs 1.1 s, just past the 1 s wait before the first task is handed out,
// so that task has its row when the first report arrives. Reports go straight to the manager with
// no frame between them, so the checks see their immediate effect.
class TaskManagerProgressTest : public TasksFixture {
protected:
    // Loads the scene with `tasks` and waits for the first assignment.
    void StartWith(std::vector<TaskItem> tasks) {
        tasks_ = std::move(tasks);
        LoadGameplay();
        RunFor(1.1);
    }
    // An absent key comes back as nullopt, so a test can tell a value that was not written from a
    // stored number.
    std::optional<int> Stored(const std::string& key) {
        if (!store().HasKey(key)) return std::nullopt;
        return store().GetInt(key);
    }
};

TEST_F(TaskManagerProgressTest, AThreeStepTaskCountsDownAndNeverShowsZero) {
    StartWith({Task(1, "Clean", 3)});
    ASSERT_EQ(RowIDs(), std::vector<int>{1});
    EXPECT_TRUE(CounterShown(1));
    EXPECT_EQ(CounterText(1), "3");

    struct Step {
        std::string shown;
        std::optional<int> storedAmount;
        bool done;
    };
    // Counts from 3: two reports bring 2 and then 1, each shown and stored. The third finishes the
    // task, yet the text and Task_Amount1 both stay at 1 while the amount in memory drops to 0.
    const Step steps[] = {{"2", 2, false}, {"1", 1, false}, {"1", 1, true}};
    for (const Step& step : steps) {
        Report("Clean");
        EXPECT_EQ(CounterText(1), step.shown);
        EXPECT_EQ(Stored("Task_Amount1"), step.storedAmount);
        EXPECT_EQ(TaskOf(1).isDone, step.done);
        // Task1 is written by the finishing report; until then the key must be absent, not 0.
        EXPECT_EQ(Stored("Task1"), step.done ? std::optional<int>(1) : std::nullopt);
        EXPECT_FALSE(store().HasUnsavedChanges()) << "every step is saved at once";
    }
    EXPECT_EQ(TaskOf(1).Amount, 0);
}

TEST_F(TaskManagerProgressTest, AOneStepTaskShowsNoCounterAndStoresNoCount) {
    StartWith({Task(1, "Open", 1, 0, 2), Task(2, "Clean")});
    EXPECT_FALSE(CounterShown(1));
    EXPECT_EQ(Stored("TaskAssigned1"), 1);

    Report("Open");
    EXPECT_TRUE(TaskOf(1).isDone);
    EXPECT_EQ(Stored("Task1"), 1);
    // Completion is recorded by Task1 alone, so a task with a total of 1 leaves no Task_Amount1
    // key behind.
    EXPECT_EQ(Stored("Task_Amount1"), std::nullopt);
    EXPECT_EQ(RowOf(1)->Image->sprite, tick_) << "the tick shows at once";
    EXPECT_EQ(RowOf(1)->Description->color, glm::vec4(0, 1, 0, 1));
}

// What a report does to task 1 (objective "Clean", 2 steps).
struct ReportCase {
    const char* name;
    const char* reported;
    // True when the report should take one step off: amount and text go from 2 to 1 and the count
    // is stored. False means both stay at 2 and no key appears.
    bool counts;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class TaskManagerReportTest : public TaskManagerProgressTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(TaskManagerReportTest, OnlyTheExactObjectiveCounts) {
    const ReportCase& c = GetParam();
    StartWith({Task(1, "Clean", 2)});

    Report(c.reported);
    EXPECT_EQ(TaskOf(1).Amount, c.counts ? 1 : 2);
    EXPECT_EQ(CounterText(1), c.counts ? "1" : "2");
    EXPECT_EQ(Stored("Task_Amount1"), c.counts ? std::optional<int>(1) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Objectives, TaskManagerReportTest,
                         ::testing::Values(ReportCase{"Exact", "Clean", true},
                                           ReportCase{"LowerCase", "clean", false},
                                           ReportCase{"LongerName", "Cleaning", false},
                                           ReportCase{"Other", "Repair", false},
                                           ReportCase{"Empty", "", false}),
                         kCaseName);

TEST_F(TaskManagerProgressTest, ATaskAfterAnUnfinishedLowerTaskDoesNotCount) {
    // Tasks 1 and 2 are stored as done, so they get no rows and block nothing. Tasks 3 and 4 are
    // both assigned and unfinished, which leaves 3 as the one lower task that holds back 4.
    store().SetInt("Task1", 1);
    store().SetInt("Task2", 1);
    store().SetInt("TaskAssigned3", 1);
    store().SetInt("TaskAssigned4", 1);
    StartWith({Task(1, "Open"), Task(2, "Open"), Task(3, "Repair", 2), Task(4, "Clean", 2)});
    ASSERT_EQ(RowIDs(), (std::vector<int>{3, 4}));

    // Drops what the load logged, so the check for silence covers just the refused report.
    log_.Clear();
    Report("Clean");
    EXPECT_EQ(TaskOf(4).Amount, 2);
    EXPECT_EQ(CounterText(4), "2");
    EXPECT_EQ(Stored("Task_Amount4"), std::nullopt);
    EXPECT_TRUE(log_.Lines().empty()) << "a refusal is silent";

    // Task 3 needs two steps, so two reports finish it. The same "Clean" report that was refused
    // before now takes task 4 from 2 to 1.
    Report("Repair");
    Report("Repair");
    ASSERT_TRUE(TaskOf(3).isDone);
    Report("Clean");
    EXPECT_EQ(TaskOf(4).Amount, 1);
}

TEST_F(TaskManagerProgressTest, ALowerTaskNeverHandedOutBlocksEveryOther) {
    // Gives task 2 a row while task 1 has none. Task 2 is then blocked by the unfinished lower ID,
    // and task 1 cannot count for want of a row, so neither report gets through.
    store().SetInt("TaskAssigned2", 1);
    // Task 1 stays unassigned: assigning on start is off.
    tasks_ = {Task(1, "Open"), Task(2, "Clean")};
    adjustWorld_ = [](TaskWorld& w) { w.manager->AssignTheTaskOnStart = false; };
    LoadGameplay();
    RunFor(1.1);

    Report("Clean");
    Report("Open");
    EXPECT_FALSE(TaskOf(2).isDone);
    EXPECT_FALSE(TaskOf(1).isDone) << "without a row task 1 never counts";
    EXPECT_EQ(Stored("Task2"), std::nullopt);
}

TEST_F(TaskManagerProgressTest, ACompletionEarlyInTheWalkLetsTheNextRowCountInTheSameReport) {
    // Both rows exist before the report and task 1's comes first. The single report finishes task
    // 1, and when the walk reaches task 2 the block is already gone, so it goes from 3 to 2.
    store().SetInt("TaskAssigned1", 1);
    store().SetInt("TaskAssigned2", 1);
    StartWith({Task(1, "Clean"), Task(2, "Clean", 3)});

    Report("Clean");
    EXPECT_TRUE(TaskOf(1).isDone);
    EXPECT_EQ(TaskOf(2).Amount, 2);
    EXPECT_EQ(Stored("Task_Amount2"), 2);
}

TEST_F(TaskManagerProgressTest, AnUnassignedTaskDoesNotCount) {
    StartWith({Task(1, "Open"), Task(2, "Clean")});
    Report("Open");
    Report("Clean");
    EXPECT_FALSE(TaskOf(2).isDone) << "task 2 is handed out only 3 s after task 1";
}

TEST_F(TaskManagerProgressTest, CountingBackNeverRisesAboveTheTotal) {
    StartWith({Task(1, "Decoration", 2)});

    struct Step {
        bool back;
        int amount;
    };
    // From a total of 2: forward gives 1, back gives 2, and a second step back stays at 2. The
    // last pair shows that counting still works after the limit was hit.
    const Step steps[] = {{false, 1}, {true, 2}, {true, 2}, {false, 1}, {true, 2}};
    for (const Step& step : steps) {
        if (step.back) ReportBack("Decoration");
        else Report("Decoration");
        EXPECT_EQ(TaskOf(1).Amount, step.amount);
        EXPECT_EQ(CounterText(1), std::to_string(step.amount));
        EXPECT_EQ(Stored("Task_Amount1"), step.amount);
    }
    EXPECT_FALSE(store().HasUnsavedChanges());
}

TEST_F(TaskManagerProgressTest, CountingBackKeepsAHiddenCounterHidden) {
    // With 1 of 3 steps left in the store, the row is made with its counter hidden. Counting back
    // to 2 changes the text but does not show the counter again.
    store().SetInt("TaskAssigned1", 1);
    store().SetInt("Task_Amount1", 1);
    StartWith({Task(1, "Decoration", 3)});
    ASSERT_FALSE(CounterShown(1)) << "the row was made with 1 to go";

    ReportBack("Decoration");
    EXPECT_EQ(TaskOf(1).Amount, 2);
    EXPECT_EQ(CounterText(1), "2");
    EXPECT_FALSE(CounterShown(1));
}

TEST_F(TaskManagerProgressTest, ADoneOrBlockedTaskDoesNotCountBack) {
    // Task 2's row is restored during the load and task 1's is added a second later, hence the row
    // order 2, 1. Both tasks share the objective "Poster", so each report reaches both rows.
    store().SetInt("TaskAssigned2", 1);
    store().SetInt("Task_Amount2", 1);
    tasks_ = {Task(1, "Poster"), Task(2, "Poster", 2)};
    LoadGameplay();
    RunFor(1.1);
    ASSERT_EQ(RowIDs(), (std::vector<int>{2, 1}));

    ReportBack("Poster");
    EXPECT_EQ(TaskOf(2).Amount, 1) << "task 1 is not done";
    EXPECT_EQ(TaskOf(1).Amount, 1) << "at its total";

    Report("Poster");
    ASSERT_TRUE(TaskOf(1).isDone);
    EXPECT_FALSE(TaskOf(2).isDone) << "task 2's row comes first in the walk, while task 1 still blocked it";
    Report("Poster");
    ASSERT_TRUE(TaskOf(2).isDone);
    // Both tasks are done by now, so the step back must leave their amounts at 0. Task_Amount2
    // still holds the 1 it had before the load, since finishing a task does not rewrite its count.
    ReportBack("Poster");
    EXPECT_EQ(TaskOf(1).Amount, 0);
    EXPECT_EQ(TaskOf(2).Amount, 0);
    EXPECT_EQ(Stored("Task_Amount2"), 1);
}

} // namespace
} // namespace Corvane::testing
