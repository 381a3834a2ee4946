#pragma once
// Where the player's actions report task objectives. Every report is logged
// ("Objective: <name>") and counted by the scene's task list
// (TaskManager.CheckTask and ReverseCheckTask), when there is one.

#include <string_view>

namespace Corvane {

// One step towards every task whose objective is `name`.
void ReportObjective(std::string_view name);
// One step back, for equipment taken back into the inventory.
void ReverseObjective(std::string_view name);

} // namespace Corvane
