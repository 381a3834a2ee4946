#pragma once
// The ad-mediation SDK as the game calls it: consent, key and start, banners
// and the medium rectangle by ad unit, and the three full-screen formats
// (interstitial, rewarded, app-open) with their events. Every event is fired
// on the engine's main thread, never inside the call that caused it.

#include <string>
#include <string_view>

#include "sdk/ad_event.h"

namespace sdk {

enum class MediationAdPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

enum class MediationErrorCode { Unspecified, NoFill, AdLoadFailed, AdDisplayFailed, NoNetwork, InvalidAdUnit, NotInitialized };
std::string_view MediationErrorCodeName(MediationErrorCode code);

struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat; // "BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"
    std::string networkName;
    double revenue = 0;   // USD of this impression
};

struct MediationErrorInfo {
    MediationErrorCode code = MediationErrorCode::Unspecified;
    std::string message;
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

struct MediationColor {
    float r = 0, g = 0, b = 0, a = 1;
};

// One format's events; each carries the ad unit identifier first.
struct MediationFormatEvents {
    AdEvent<const std::string&, const MediationAdInfo&> loaded;
    AdEvent<const std::string&, const MediationErrorInfo&> loadFailed;
    AdEvent<const std::string&, const MediationAdInfo&> displayed;
    AdEvent<const std::string&, const MediationErrorInfo&, const MediationAdInfo&> displayFailed;
    AdEvent<const std::string&, const MediationAdInfo&> hidden;
    AdEvent<const std::string&, const MediationAdInfo&> clicked;
    AdEvent<const std::string&, const MediationAdInfo&> revenuePaid;
    AdEvent<const std::string&, const MediationReward&, const MediationAdInfo&> rewardReceived; // rewarded only
};

class MediationAds {
public:
    virtual ~MediationAds() = default;

    AdEvent<> initialized;
    // Shared by every banner unit.
    MediationFormatEvents bannerEvents;
    MediationFormatEvents mrecEvents;
    MediationFormatEvents interstitialEvents;
    MediationFormatEvents rewardedEvents;
    MediationFormatEvents appOpenEvents;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void InitializeSdk() = 0;

    // A banner starts loading once created and reports through bannerEvents.
    virtual void CreateBanner(const std::string& unit, MediationAdPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, std::string_view key, std::string_view value) = 0;
    virtual void SetBannerWidth(const std::string& unit, float width) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, MediationColor color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void UpdateBannerPosition(const std::string& unit, MediationAdPosition position) = 0;

    virtual void CreateMRec(const std::string& unit, MediationAdPosition position) = 0;
    virtual void ShowMRec(const std::string& unit) = 0;
    virtual void HideMRec(const std::string& unit) = 0;
    virtual void UpdateMRecPosition(const std::string& unit, MediationAdPosition position) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;

    virtual void LoadAppOpenAd(const std::string& unit) = 0;
    virtual bool IsAppOpenAdReady(const std::string& unit) const = 0;
    virtual void ShowAppOpenAd(const std::string& unit) = 0;
};

// The service in use: the one installed, else the process's SimulatedMediation.
MediationAds& MediationService();
// Not owned; nullptr puts the process's own back.
void InstallMediation(MediationAds* service);

} // namespace sdk
