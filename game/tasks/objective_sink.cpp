/*
 * Passes an objective report to the log first and then to the current task list; without a task
 * list only the log line remains.
 */
#include "game/tasks/objective_sink.h"

#include <string>

#include "engine/log.h"
#include "game/tasks/task_manager.h"

namespace Corvane {

void ReportObjective(std::string_view name) {
    engine::Log::Info("Objective: " + std::string(name));
    if (TaskManager* tasks = TaskManager::Instance.Get()) tasks->CheckTask(name);
}

void ReverseObjective(std::string_view name) {
    engine::Log::Info("Objective undone: " + std::string(name));
    if (TaskManager* tasks = TaskManager::Instance.Get()) tasks->ReverseCheckTask(name);
}

} // namespace Corvane
