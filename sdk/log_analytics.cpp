#include "sdk/log_analytics.h"

#include <string>
#include <utility>

#include "engine/engine.h"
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

LogAnalytics& LogAnalytics::Default() {
    static LogAnalytics analytics;
    return analytics;
}

} // namespace sdk
