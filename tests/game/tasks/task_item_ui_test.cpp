/*
 * Checks what a task row displays after Show and ShowDone, and that a row lacking its widgets logs
 * them and carries on. The fixture builds a complete row in its own engine, Task makes the data to
 * show, and the tests read the widgets back directly. Log lines go to a capturing sink, where the
 * last test looks for one message per missing widget.
 */
#include "game/tasks/task_item_ui.h"

#include <memory>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using Corvane::TaskItem;
using Corvane::TaskItemUI;

// A row as the HUD's template carries it, each widget on its own object.
class TaskItemUITest : public ::testing::Test {
protected:
    TaskItemUITest() : row_(MakeRow()) {}

    // Builds a row inside the engine's Build callback and hands it out through the made pointer.
    // With withWidgets false the four widget links keep their initial state, which is what the
    // test of missing widgets needs.
    TaskItemUI& MakeRow(bool withWidgets = true) {
        TaskItemUI* made = nullptr;
        engine_.Build([&] {
            engine::GameObject& object = engine_.CreateObject("TaskRow");
            auto& row = object.AddComponent<TaskItemUI>();
            if (withWidgets) {
                engine::Transform* parent = &object.transform();
                row.Description = &engine_.CreateObject("Description", parent).AddComponent<engine::Text>();
                row.Image = &engine_.CreateObject("Image", parent).AddComponent<engine::Image>();
                engine::GameObject& badge = engine_.CreateObject("Counter_Image", parent);
                row.Counter_Image = &badge.AddComponent<engine::Image>();
                // The text is a child of the badge, so switching the badge off hides the number
                // with it.
                engine::GameObject& counter = engine_.CreateObject("Counter_Text", &badge.transform());
                row.Counter_Text = &counter.AddComponent<engine::Text>();
            }
            made = &row;
        });
        return *made;
    }

    // TotalAmount stays 3 whatever the amount, so a counter that reads 2 or 12 can only have come
    // from Amount.
    static TaskItem Task(int amount) {
        TaskItem task;
        task.ID = 7;
        task.Description = "Clean the pool";
        task.Icon = engine::MakeSprite("Pool");
        task.Amount = amount;
        task.TotalAmount = 3;
        return task;
    }

    // The order of these members matters, because C++ initialises them as declared: MakeRow fills
    // row_ and already uses engine_, and the sink is there before the engine starts and until
    // after it ends.
    engine::CapturingLogSink log_;
    engine::Engine engine_;
    TaskItemUI& row_;
};

struct CounterCase {
    int amount;
    bool shown;
    const char* text; // what the counter reads
};

// gtest finds this by argument lookup and prints it for a failing case in place of the raw bytes.
void PrintTo(const CounterCase& c, std::ostream* os) { *os << "Amount" << c.amount; }

class TaskItemUICounterTest : public TaskItemUITest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(TaskItemUICounterTest, ShowsTheCounterOnlyForTwoOrMoreToGo) {
    const CounterCase& c = GetParam();
    const TaskItem task = Task(c.amount);
    row_.Show(task);

    EXPECT_EQ(row_.ID, 7);
    EXPECT_EQ(row_.Description->text, "Clean the pool");
    EXPECT_EQ(row_.Image->sprite, task.Icon);
    EXPECT_EQ(row_.Counter_Image->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(row_.Counter_Text->text, c.text);
}

// 1 and 2 stand on either side of the limit. Below it the text must be empty as well as the badge
// off.
INSTANTIATE_TEST_SUITE_P(Amounts, TaskItemUICounterTest,
                         ::testing::Values(CounterCase{0, false, ""}, CounterCase{1, false, ""},
                                           CounterCase{2, true, "2"}, CounterCase{12, true, "12"}),
                         [](const ::testing::TestParamInfo<CounterCase>& info) {
                             return "Amount" + std::to_string(info.param.amount);
                         });

TEST_F(TaskItemUITest, ADoneRowShowsTheTickAndTurnsGreen) {
    row_.Show(Task(2));
    const auto tick = engine::MakeSprite("Tick");
    row_.ShowDone(tick);
    EXPECT_EQ(row_.Image->sprite, tick);
    EXPECT_EQ(row_.Description->color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(row_.Counter_Text->text, "2") << "the counter is left as it was";
}

TEST_F(TaskItemUITest, ARowWithoutItsWidgetsIsLoggedAndSkipped) {
    TaskItemUI& bare = MakeRow(false);
    bare.Show(Task(3));
    bare.ShowDone(nullptr);
    // The ID is set although no widget is there, so a missing widget does not end Show early. The
    // fixture's own row has the same name but is complete and is not shown here, so the messages
    // come from the bare one.
    EXPECT_EQ(bare.ID, 7);
    EXPECT_TRUE(log_.Contains("TaskItemUI: row 'TaskRow' has no Description"));
    EXPECT_TRUE(log_.Contains("TaskItemUI: row 'TaskRow' has no Counter_Text"));
    EXPECT_TRUE(log_.Contains("TaskItemUI: row 'TaskRow' has no Counter_Image"));
    EXPECT_TRUE(log_.Contains("TaskItemUI: row 'TaskRow' has no Image"));
}

} // namespace
