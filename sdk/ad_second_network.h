#pragma once
// The second ad network's SDK as the game calls it: start-up with the state of
// each adapter, banner views, and interstitial and app-open ads loaded with a
// completion. Every callback and event comes on the engine's main thread,
// never inside the call that caused it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ad_event.h"

namespace sdk {

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    AdapterState initializationState = AdapterState::NotReady;
    std::string description;
};

// Adapter class name to its state, in the SDK's order.
using AdapterStatusMap = std::vector<std::pair<std::string, AdapterStatus>>;

struct AdRequest {}; // no targeting, no extras

struct AdError {
    int code = 0;
    std::string message;
};

struct AdValue {
    std::string currencyCode;
    std::int64_t value = 0; // micros of the currency
};

enum class AdSizeKind { Banner, SmartBanner, Leaderboard, AnchoredAdaptive };
struct AdSize {
    AdSizeKind kind = AdSizeKind::Banner;
    int width = 320;
    int height = 50;
};
AdSize StandardAdSize(AdSizeKind kind);
// An anchored adaptive banner for the current orientation at `width` pixels.
AdSize AnchoredAdaptiveAdSize(int width);

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// Events of a full-screen ad (interstitial or app-open).
struct FullScreenContentEvents {
    AdEvent<> opened;
    AdEvent<> closed;
    AdEvent<> impressionRecorded;
    AdEvent<> clicked;
    AdEvent<const AdError&> failedToShow;
    AdEvent<const AdValue&> paid;
};

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    FullScreenContentEvents events;
    // False once shown or destroyed.
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    AdEvent<> loaded;
    AdEvent<const AdError&> loadFailed;
    AdEvent<> impressionRecorded;
    AdEvent<> clicked;
    AdEvent<> fullScreenOpened;
    AdEvent<> fullScreenClosed;
    AdEvent<const AdValue&> paid;

    // A loaded view is visible unless hidden.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(AdPosition position) = 0;
    virtual void Destroy() = 0;
};

class SecondAdNetwork {
public:
    // Exactly one of the two is set.
    using LoadCompletion = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    virtual ~SecondAdNetwork() = default;
    virtual void Initialize(std::function<void(const AdapterStatusMap&)> completion) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position) = 0;
    virtual void LoadInterstitialAd(const std::string& unit, const AdRequest& request, LoadCompletion completion) = 0;
    virtual void LoadAppOpenAd(const std::string& unit, const AdRequest& request, LoadCompletion completion) = 0;
};

// The service in use: the one installed, else the process's SimulatedSecondNetwork.
SecondAdNetwork& SecondNetworkService();
// Not owned; nullptr puts the process's own back.
void InstallSecondNetwork(SecondAdNetwork* service);

} // namespace sdk
