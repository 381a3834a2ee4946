#pragma once
// The ad-revenue attribution SDK as the game calls it: one report per paid
// impression. Off the phone the reports go to the engine log.

#include <string>
#include <utility>
#include <vector>

namespace sdk {

struct AdRevenueReport {
    std::string network;           // the network that served the ad
    std::string mediationNetwork;  // the attribution SDK's name for the mediation platform
    double revenue = 0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> parameters; // extra, in order
};

class AdRevenueAttribution {
public:
    virtual ~AdRevenueAttribution() = default;
    virtual void TrackAdRevenue(const AdRevenueReport& report) = 0;
};

// Writes "Ad revenue: <network> via <mediation> <revenue> <currency> k=v ...".
class LogAdRevenueAttribution final : public AdRevenueAttribution {
public:
    void TrackAdRevenue(const AdRevenueReport& report) override;
    const std::vector<AdRevenueReport>& reports() const { return reports_; }

private:
    std::vector<AdRevenueReport> reports_;
};

// The service in use: the one installed, else the process's LogAdRevenueAttribution.
AdRevenueAttribution& AttributionService();
// Not owned; nullptr puts the process's own back.
void InstallAttribution(AdRevenueAttribution* service);

// The attribution SDK's value for the mediation platform the game uses.
inline constexpr const char* kMediationPlatformForAttribution = "lovin_mediation";
// The mediation platform's own name, as its impressions are reported.
inline constexpr const char* kMediationPlatformName = "Lovin Mediation";

} // namespace sdk
