#pragma once
// The analytics used off the phone: events go to the engine log as
// "Analytics event: <name>". The dependency check answers the status it is
// set to, through the current engine's main-thread queue.

#include <functional>
#include <string_view>

#include "sdk/analytics.h"

namespace sdk {

class LogAnalytics final : public Analytics {
public:
    // What the next dependency checks answer; tests set it.
    DependencyStatus dependencyStatus = DependencyStatus::Available;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    bool IsAnalyticsCollectionEnabled() const override { return collectionEnabled_; }
    void LogEvent(std::string_view name) override;
    // "Analytics event: <name> <param>=<value> ...", in the parameters' order.
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

    // The process's own copy, which AnalyticsService answers by default.
    static LogAnalytics& Default();

private:
    bool collectionEnabled_ = false; // until the game switches it on after a good check
};

} // namespace sdk
