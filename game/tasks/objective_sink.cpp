#include "game/tasks/objective_sink.h"

#include <string>

#include "engine/log.h"

namespace Corvane {

void ReportObjective(std::string_view name) { engine::Log::Info("Objective: " + std::string(name)); }

void ReverseObjective(std::string_view name) { engine::Log::Info("Objective undone: " + std::string(name)); }

} // namespace Corvane
