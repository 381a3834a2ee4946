#include "game/frontend/analytics_bootstrap.h"

#include <string>

#include "engine/log.h"
#include "sdk/analytics.h"

void AnalyticsBootstrap::Start() {
    // The answer may come after this scene is gone; it touches only the
    // service and the log, never this component.
    sdk::AnalyticsService().CheckAndFixDependenciesAsync([](sdk::DependencyStatus status) {
        if (status == sdk::DependencyStatus::Available) {
            sdk::AnalyticsService().SetAnalyticsCollectionEnabled(true);
            engine::Log::Info("Analytics service started successfully.");
            return;
        }
        engine::Log::Error("Could not resolve all analytics dependencies: " +
                           std::string(sdk::DependencyStatusName(status)));
    });
}
