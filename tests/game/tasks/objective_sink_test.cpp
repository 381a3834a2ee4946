/*
 * Sends objective reports and reversals by name and checks that they reach the log and, when there
 * is one, the task list. A report counts towards a handed-out task of the same name, so the cases
 * run past the first hand-out before reporting.
 */
#include "game/tasks/objective_sink.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/time.h"
#include "game/player/item_script.h"
#include "tests/game/tasks/tasks_fixture.h"

namespace Corvane::testing {
namespace {

class ObjectiveSinkTest : public TasksFixture {};

TEST_F(ObjectiveSinkTest, ReportsAreLoggedAndCountedByTheTaskList) {
    tasks_ = {Task(1, "Decoration", 3)};
    LoadGameplay();
    RunFor(1.1);

    ReportObjective("Decoration");
    ReportObjective("Decoration");
    ReverseObjective("Decoration");
    // Amount is what remains: 3 less two reports plus one reversal leaves 2, and the store holds
    // the same number.
    EXPECT_EQ(TaskOf(1).Amount, 2);
    EXPECT_EQ(store().GetInt("Task_Amount1"), 2);
    EXPECT_EQ(log_.Count("Objective: Decoration"), 2);
    EXPECT_EQ(log_.Count("Objective undone: Decoration"), 1);
}

TEST_F(ObjectiveSinkTest, AnItemUseCompletesTheTaskNamingIt) {
    tasks_ = {Task(1, "Med Kit", 1, 20, 2), Task(2, "Grab")};
    LoadGameplay();
    RunFor(1.1);
    ItemScript* made = nullptr;
    engine_.Build([&] {
        auto& item = engine_.CreateObject("Med Kit").AddComponent<ItemScript>();
        item.Name = "Med Kit";
        item.itemType = ItemType::MedKit;
        item.interactionType = InteractionType::Grab;
        made = &item;
    });
    hero().LastInteractedTime = static_cast<float>(engine::Time::time()) - 1;

    made->Interact();
    EXPECT_TRUE(TaskOf(1).isDone);
    EXPECT_FALSE(TaskOf(2).isDone) << "not handed out yet when the use reports \"Grab\"";
    // The task is done as soon as the item is used, but the money is checked after a further 2.1
    // seconds.
    RunFor(2.1);
    EXPECT_EQ(Money(), kStartingMoney + 20);
}

TEST(ObjectiveSinkWithoutTaskList, OnlyLogs) {
    engine::CapturingLogSink log;
    engine::Engine engine;
    ReportObjective("Clean");
    ReverseObjective("Clean");
    // Two lines in all: one for the report and one for the reversal, with no error about the
    // absent list.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Objective: Clean"));
}

} // namespace
} // namespace Corvane::testing
