/*
 * Fills one row of the task panel from a task, then updates its counter or marks it done. Show has
 * to run first, since it stores the ID by which the task list later finds the row. Widgets are
 * looked up afresh on every call, so a missing one costs only its own part.
 */
#include "game/tasks/task_item_ui.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/log.h"

namespace Corvane {
namespace {

constexpr glm::vec4 kDoneColor = {0, 1, 0, 1};

// The template's widgets are scene data: a missing one is logged and that part skipped.
template <class T>
T* Widget(const engine::Ref<T>& widget, const TaskItemUI& row, const char* field) {
    T* found = widget.Get();
    if (!found)
        engine::Log::Error("TaskItemUI: row '" + row.gameObject().name + "' has no " + field);
    return found;
}

} // namespace

void TaskItemUI::Show(const TaskItem& task) {
    ID = task.ID;
    if (engine::Text* text = Widget(Description, *this, "Description")) text->text = task.Description;
    if (engine::Image* icon = Widget(Image, *this, "Image")) icon->sprite = task.Icon;
    engine::Image* badge = Widget(Counter_Image, *this, "Counter_Image");
    // At 2 the badge appears; at 1 or 0 it is hidden and the counter's text left as it was.
    if (task.Amount >= 2) {
        if (badge) badge->gameObject().SetActive(true);
        ShowCount(task.Amount);
    } else if (badge) {
        badge->gameObject().SetActive(false);
    }
}

void TaskItemUI::ShowCount(int amount) {
    if (engine::Text* counter = Widget(Counter_Text, *this, "Counter_Text")) counter->text = std::to_string(amount);
}

void TaskItemUI::ShowDone(const engine::SpriteRef& tick) {
    if (engine::Image* icon = Widget(Image, *this, "Image")) icon->sprite = tick;
    if (engine::Text* text = Widget(Description, *this, "Description")) text->color = kDoneColor;
}

} // namespace Corvane
