// Start-up from the store, the rows and the by-name events of TaskManager.
#include "game/tasks/task_manager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/log.h"
#include "engine/objects.h"
#include "engine/prefs.h"
#include "game/core/stored_value.h"
#include "game/tasks/task_keys.h"

namespace Corvane {

void TaskManager::Awake() { Instance = this; }

void TaskManager::Start() {
    // The store is read first because the loop and the choice below go by isDone and isAssigned,
    // which hold the scene's values until then.
    LoadFromStore();
    SettlePendingPayouts();

    // A task handed out in an earlier run gets its row back with its stored
    // count, and its start event again.
    for (const TaskItemRef& task : Tasks) {
        if (!task || !task->isAssigned || task->isDone) continue;
        MakeRow(*task);
        if (!task->Starting_Object.empty()) SendEvent(task->Starting_Object, task->Starting_Event_Name);
        AimTargetArrow(*task);
    }

    if (!AssignTheTaskOnStart) return;
    // The strict comparison keeps the earlier entry when two share an ID. With 1 done and 3 and 2
    // open, 2 is chosen; with all done, nothing is assigned.
    const TaskItem* lowest = nullptr;
    for (const TaskItemRef& task : Tasks)
        if (task && !task->isDone && (!lowest || task->ID < lowest->ID)) lowest = task.get();
    // The assignment makes no second row for a task restored above.
    if (lowest) StartRoutine(WaitAndAssign(lowest->ID));
}

void TaskManager::LoadFromStore() {
    const engine::Store& store = engine::Prefs();
    for (std::size_t i = 0; i < Tasks.size(); ++i) {
        TaskItem* task = Tasks[i].get();
        if (!task) {
            engine::Log::Error("TaskManager: task entry " + std::to_string(i) + " is empty");
            continue;
        }
        task->isDone = store.GetInt(TaskDoneKey(task->ID)) != 0;
        // A done task's count is not read here, as both counting steps turn such a task away.
        if (!task->isDone) task->Amount = StoredAmount(*task);
        task->isAssigned = store.GetInt(TaskAssignedKey(task->ID)) != 0;
    }
}

// The upper bound is held at 0 or more so that a negative total cannot put it below the lower one.
// With a total of 5, a stored 8 comes back as 5.
int TaskManager::StoredAmount(const TaskItem& task) {
    // A negative count would wrap round as objectives are done.
    return ReadStoredInt(TaskAmountKey(task.ID), task.TotalAmount, 0, std::max(task.TotalAmount, 0));
}

void TaskManager::MakeRow(const TaskItem& task) {
    const std::string id = std::to_string(task.ID);
    if (!TaskTemplate) {
        engine::Log::Error("TaskManager: no TaskTemplate to make the row of task " + id);
        return;
    }
    if (!Panel_Task) engine::Log::Error("TaskManager: no Panel_Task; the row of task " + id + " is made at the root");
    engine::GameObject& object = TaskTemplate->Instantiate(Panel_Task ? &Panel_Task->transform() : nullptr);
    auto* row = object.GetComponent<TaskItemUI>();
    if (!row) {
        engine::Log::Error("TaskManager: the TaskTemplate '" + TaskTemplate->name() + "' has no TaskItemUI");
        engine::Destroy(object);
        return;
    }
    row->Show(task);
    // Listed only after Show has set the ID that FindRow compares. CheckTask walks this list, so
    // it never reaches a task whose row could not be made.
    TaskUIs.emplace_back(row);
}

void TaskManager::SendEvent(const std::string& objectName, const std::string& operation) {
    if (engine::GameObject* receiver = engine::FindActiveObject(objectName)) receiver->SendMessage(operation);
}

// Returns a shared owner, so a timed routine can hold the task across its waits.
TaskItemRef TaskManager::FindTask(int taskID) const {
    for (const TaskItemRef& task : Tasks)
        if (task && task->ID == taskID) return task;
    return nullptr;
}

TaskItemUI* TaskManager::FindRow(int taskID) const {
    for (const engine::Ref<TaskItemUI>& row : TaskUIs)
        if (row && row->ID == taskID) return row.Get();
    return nullptr;
}

// Assignment plays no part: an open lower task blocks even before it is handed out. If 1 is done
// and 2 open, 3 is blocked; tasks sharing an ID do not block each other.
bool TaskManager::IsBlockedByLowerTask(const TaskItem& task) const {
    return std::any_of(Tasks.begin(), Tasks.end(), [&](const TaskItemRef& other) {
        return other && other->ID < task.ID && !other->isDone;
    });
}

} // namespace Corvane
