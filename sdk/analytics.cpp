/*
 * Keeps the process-wide choice of analytics service in one pointer that each lookup reads afresh,
 * falling back to the logging default while it is null.
 */
#include "sdk/analytics.h"

#include "sdk/log_analytics.h"

namespace sdk {
namespace {

Analytics* installed = nullptr;

} // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "UnavailableOther";
}

Analytics& AnalyticsService() { return installed ? *installed : LogAnalytics::Default(); }

// Takes effect at the next AnalyticsService call; references handed out earlier still point to the
// former service.
void InstallAnalytics(Analytics* service) { installed = service; }

} // namespace sdk
