#pragma once
// The second network's SDK used off the phone. Start-up reports the adapters
// of its settings; a load fills by the seeded fill rate (never offline, for an
// empty ad unit or before start-up); a shown ad is drawn, opens, records its
// impression and pays in the next frame and closes when the settings' hold
// runs out or the player closes it (sdk/ad_full_screen_play.h). A banner view
// is drawn in its place while visible and reports what is on screen.

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "sdk/ad_presenter.h"
#include "sdk/ad_second_network.h"
#include "sdk/ad_settings.h"

namespace sdk {

class SimulatedSecondNetwork final : public SecondAdNetwork {
public:
    // Without adapters, the network's own adapter is reported ready.
    explicit SimulatedSecondNetwork(SimulatedAdSettings settings = {}, AdapterStatusMap adapters = {});

    void Initialize(std::function<void(const AdapterStatusMap&)> completion) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position) override;
    void LoadInterstitialAd(const std::string& unit, const AdRequest& request, LoadCompletion completion) override;
    void LoadAppOpenAd(const std::string& unit, const AdRequest& request, LoadCompletion completion) override;

    struct ViewRecord {
        std::string unit;
        AdSize size;
        AdPosition position = AdPosition::Top;
        bool loaded = false;
        bool hidden = false;
        bool destroyed = false;
        bool visible() const { return loaded && !hidden && !destroyed; }
    };
    // Every banner view made, oldest first.
    const std::vector<std::shared_ptr<ViewRecord>>& bannerViews() const { return views_; }
    // The units of the full-screen ads opened so far, in order.
    const std::vector<std::string>& openedFullScreenAds() const { return opened_; }
    int LoadRequests(const std::string& unit) const;
    void SetFillRate(double fillRate) { settings_.fillRate = fillRate; }
    bool isInitialized() const { return initialized_; }

    // Runs `task` on the main thread unless this SDK is gone by then.
    void Later(std::function<void()> task);
    // The error of a load asked for now, if it would fail.
    std::optional<AdError> DrawLoad(const std::string& unit);
    void RecordOpened(const std::string& unit) { opened_.push_back(unit); }
    const SimulatedAdSettings& settings() const { return settings_; }
    std::weak_ptr<int> aliveToken() const { return alive_; }

private:
    void LoadFullScreen(const std::string& unit, AdCardKind kind, LoadCompletion completion);

    SimulatedAdSettings settings_;
    AdapterStatusMap adapters_;
    std::mt19937 draws_;
    bool initialized_ = false;
    std::vector<std::shared_ptr<ViewRecord>> views_;
    std::vector<std::string> opened_;
    std::vector<std::pair<std::string, int>> loadRequests_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace sdk
