#include "sdk/log_analytics.h"

#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/format.h"
#include "engine/log.h"

namespace sdk {

void LogAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) {
        // No main thread to answer on: the answer would have nowhere safe to run.
        engine::Log::Warning("Analytics: dependency check without a running engine; no answer will come");
        return;
    }
    if (!continuation) return;
    const DependencyStatus status = dependencyStatus;
    engine->Post([continuation = std::move(continuation), status] { continuation(status); });
}

void LogAnalytics::LogEvent(std::string_view name) {
    if (!collectionEnabled_) return;
    // Event names may come from remote data one day; keep them to one line.
    engine::Log::External(engine::LogLevel::Info, "Analytics event: " + std::string(name));
}

void LogAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (!collectionEnabled_) return;
    std::string line = "Analytics event: " + std::string(name);
    for (const AnalyticsParameter& parameter : parameters) {
        line += " " + parameter.name + "=";
        if (const auto* text = std::get_if<std::string>(&parameter.value)) line += *text;
        else line += engine::FormatNumber(std::get<double>(parameter.value));
    }
    engine::Log::External(engine::LogLevel::Info, line);
}

LogAnalytics& LogAnalytics::Default() {
    static LogAnalytics analytics;
    return analytics;
}

} // namespace sdk
