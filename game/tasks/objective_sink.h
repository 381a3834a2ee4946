#pragma once
// Where the player's actions report task objectives. Every report is logged
// ("Objective: <name>"); the task list (TaskManager.CheckTask and
// ReverseCheckTask) plugs in here in objective_sink.cpp when it arrives.

#include <string_view>

namespace Corvane {

// One step towards every task whose objective is `name`.
void ReportObjective(std::string_view name);
// One step back, for equipment taken back into the inventory.
void ReverseObjective(std::string_view name);

} // namespace Corvane
