/*
 * Hands callers the installed attribution service, or a shared fallback that stores each report
 * and logs it as one line.
 */
#include "sdk/ad_revenue_attribution.h"

#include "engine/format.h"
#include "engine/log.h"

namespace sdk {
namespace {

AdRevenueAttribution*& Installed() {
    static AdRevenueAttribution* installed = nullptr;
    return installed;
}

} // namespace

void LogAdRevenueAttribution::TrackAdRevenue(const AdRevenueReport& report) {
    reports_.push_back(report);
    std::string line = "Ad revenue: " + report.network + " via " + report.mediationNetwork + " " +
                       engine::FormatNumber(report.revenue) + " " + report.currency;
    // Pairs keep their given order, repeated keys included; with none, the line ends at the
    // currency.
    for (const auto& [key, value] : report.parameters) line += " " + key + "=" + value;
    engine::Log::External(engine::LogLevel::Info, line);
}

AdRevenueAttribution& AttributionService() {
    static LogAdRevenueAttribution shared;
    // Read afresh on each call, so a replaced service must outlive any reference already handed
    // out.
    AdRevenueAttribution* installed = Installed();
    return installed ? *installed : shared;
}

void InstallAttribution(AdRevenueAttribution* service) { Installed() = service; }

} // namespace sdk
