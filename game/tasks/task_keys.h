#pragma once
// The stored keys of a task: a prefix followed by the task's ID in decimal.

#include <string>

namespace Corvane {

inline std::string TaskDoneKey(int id) { return "Task" + std::to_string(id); }
inline std::string TaskAmountKey(int id) { return "Task_Amount" + std::to_string(id); }
inline std::string TaskAssignedKey(int id) { return "TaskAssigned" + std::to_string(id); }
// Coins earned by a completed task and not yet paid; written with the done
// flag and deleted in the same save that adds them to the money.
inline std::string TaskPayoutKey(int id) { return "TaskPayout" + std::to_string(id); }

} // namespace Corvane
