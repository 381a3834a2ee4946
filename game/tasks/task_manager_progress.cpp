// Counting the reported objectives forward and back.
#include <algorithm>
#include <cstddef>

#include "engine/prefs.h"
#include "game/tasks/task_keys.h"
#include "game/tasks/task_manager.h"

namespace Corvane {
namespace {

void SaveStore() {
    // A failed save is logged by the store, which keeps the change for the next save.
    static_cast<void>(engine::Prefs().Save());
}

} // namespace

void TaskManager::CheckTask(std::string_view objectiveName) {
    ForEachMatchingRow(objectiveName, &TaskManager::DoneTask);
}

void TaskManager::ReverseCheckTask(std::string_view objectiveName) {
    ForEachMatchingRow(objectiveName, &TaskManager::UnDoneTask);
}

void TaskManager::ForEachMatchingRow(std::string_view objectiveName, void (TaskManager::*step)(int)) {
    // A task completed early in the walk counts as done for the rows after it.
    // The walk adds no rows: the assignment that a completion starts waits first.
    for (std::size_t i = 0; i < TaskUIs.size(); ++i) {
        const TaskItemUI* row = TaskUIs[i].Get();
        if (!row) continue;
        const TaskItemRef task = FindTask(row->ID);
        if (task && !task->isDone && task->isAssigned && task->ObjectiveName == objectiveName) (this->*step)(row->ID);
    }
}

void TaskManager::DoneTask(int taskID) {
    const TaskItemRef task = FindTask(taskID);
    if (!task || task->isDone || IsBlockedByLowerTask(*task)) return;
    task->Amount = std::max(task->Amount - 1, 0);
    engine::Store& store = engine::Prefs();
    if (task->Amount > 0) {
        store.SetInt(TaskAmountKey(taskID), task->Amount);
        SaveStore();
        ShowCountOnRows(taskID, task->Amount);
        return;
    }
    task->isDone = true;
    store.SetInt(TaskDoneKey(taskID), 1);
    // Saved with the done flag, so the coins survive whatever happens before the pay.
    if (task->CoinAmount > 0) store.SetInt(TaskPayoutKey(taskID), task->CoinAmount);
    SaveStore();
    StartRoutine(TaskDone(taskID));
}

void TaskManager::UnDoneTask(int taskID) {
    const TaskItemRef task = FindTask(taskID);
    if (!task || task->isDone || IsBlockedByLowerTask(*task)) return;
    if (task->Amount >= task->TotalAmount) return;
    ++task->Amount;
    engine::Prefs().SetInt(TaskAmountKey(taskID), task->Amount);
    SaveStore();
    ShowCountOnRows(taskID, task->Amount);
}

void TaskManager::ShowCountOnRows(int taskID, int amount) {
    for (const engine::Ref<TaskItemUI>& row : TaskUIs)
        if (row && row->ID == taskID) row->ShowCount(amount);
}

} // namespace Corvane
