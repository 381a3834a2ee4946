#pragma once
// The analytics service as the game calls it: a dependency check at start,
// the collection switch and events logged by name.

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

// In the service's order; Available comes first.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

// One named value of an event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    // Checks (and where it can, fixes) what the service depends on. The
    // continuation never runs inside this call: it comes on the engine's
    // main-thread queue, so it may touch game state.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual bool IsAnalyticsCollectionEnabled() const = 0;
    // Events logged while collection is off are dropped by the service.
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// The service in use: the one installed, else the process's LogAnalytics.
Analytics& AnalyticsService();
// Not owned; nullptr puts the process's LogAnalytics back.
void InstallAnalytics(Analytics* service);

} // namespace sdk
