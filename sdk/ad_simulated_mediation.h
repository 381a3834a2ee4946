#pragma once
// The mediation SDK used off the phone. A load fills by the seeded fill rate
// (never while the device is offline or for an empty ad unit). A shown
// full-screen ad is drawn, displayed and paid in the next frame and stays for
// the settings' hold (sdk/ad_full_screen_play.h); a rewarded one grants its
// reward only when the hold runs out, just before it closes, never on an
// early close. A banner or medium rectangle is drawn in its place while it is
// shown and loaded, and pays once per load. What is on screen is kept so
// tests and the runner can see it, and drawn by the installed presenter.

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "sdk/ad_mediation.h"
#include "sdk/ad_presenter.h"
#include "sdk/ad_settings.h"

namespace sdk {

class SimulatedMediation final : public MediationAds {
public:
    explicit SimulatedMediation(SimulatedAdSettings settings = {});

    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void SetSdkKey(std::string_view key) override { sdkKey_ = std::string(key); }
    void InitializeSdk() override;

    void CreateBanner(const std::string& unit, MediationAdPosition position) override;
    void SetBannerExtraParameter(const std::string& unit, std::string_view key, std::string_view value) override;
    void SetBannerWidth(const std::string& unit, float width) override;
    void SetBannerBackgroundColor(const std::string& unit, MediationColor color) override;
    void ShowBanner(const std::string& unit) override { SetViewVisible(unit, true); }
    void HideBanner(const std::string& unit) override { SetViewVisible(unit, false); }
    void UpdateBannerPosition(const std::string& unit, MediationAdPosition position) override;

    void CreateMRec(const std::string& unit, MediationAdPosition position) override;
    void ShowMRec(const std::string& unit) override { SetViewVisible(unit, true); }
    void HideMRec(const std::string& unit) override { SetViewVisible(unit, false); }
    void UpdateMRecPosition(const std::string& unit, MediationAdPosition position) override;

    void LoadInterstitial(const std::string& unit) override { LoadFullScreen(unit, "INTER", interstitialEvents); }
    bool IsInterstitialReady(const std::string& unit) const override { return IsLoaded(unit); }
    void ShowInterstitial(const std::string& unit) override { ShowFullScreen(unit, interstitialEvents, false); }

    void LoadRewardedAd(const std::string& unit) override { LoadFullScreen(unit, "REWARDED", rewardedEvents); }
    bool IsRewardedAdReady(const std::string& unit) const override { return IsLoaded(unit); }
    void ShowRewardedAd(const std::string& unit) override { ShowFullScreen(unit, rewardedEvents, true); }

    void LoadAppOpenAd(const std::string& unit) override { LoadFullScreen(unit, "APPOPEN", appOpenEvents); }
    bool IsAppOpenAdReady(const std::string& unit) const override { return IsLoaded(unit); }
    void ShowAppOpenAd(const std::string& unit) override { ShowFullScreen(unit, appOpenEvents, false); }

    // What the game did, for tests and the runner.
    bool isInitialized() const { return initialized_; }
    bool hasUserConsent() const { return consent_; }
    const std::string& sdkKey() const { return sdkKey_; }
    bool IsViewVisible(const std::string& unit) const; // a banner or medium rectangle on screen
    bool IsViewCreated(const std::string& unit) const;
    MediationAdPosition ViewPosition(const std::string& unit) const;
    std::string ViewParameter(const std::string& unit, const std::string& key) const;
    float ViewWidth(const std::string& unit) const;
    int LoadRequests(const std::string& unit) const;
    // The units of the full-screen ads displayed so far, in order.
    const std::vector<std::string>& displayedFullScreenAds() const { return displayed_; }
    // The next loads fill or fail regardless of the draw; tests set it.
    void SetFillRate(double fillRate) { settings_.fillRate = fillRate; }

private:
    struct Unit {
        std::string format;
        bool loaded = false;
        bool loading = false;
        bool created = false; // banners and medium rectangles
        bool visible = false;
        bool paidThisLoad = false;
        MediationAdPosition position = MediationAdPosition::TopCenter;
        std::map<std::string, std::string> parameters;
        float width = 0;
        MediationColor background;
        int loadRequests = 0;
        AdPresenter::CardId card = 0; // its card while drawn, else 0
    };

    void CreateView(const std::string& unit, const std::string& format, MediationAdPosition position,
                    MediationFormatEvents& events);
    void SetViewVisible(const std::string& unit, bool visible);
    void PayViewIfShown(const std::string& unit);
    // Draws a banner or medium rectangle while it is shown and loaded, else takes it away.
    void DrawView(const std::string& unit);
    void LoadFullScreen(const std::string& unit, const std::string& format, MediationFormatEvents& events);
    void ShowFullScreen(const std::string& unit, MediationFormatEvents& events, bool rewards);
    bool IsLoaded(const std::string& unit) const;
    // Draws the outcome of a load now; the events come on the main thread.
    void CompleteLoad(const std::string& unit, MediationFormatEvents& events);
    MediationAdInfo InfoFor(const std::string& unit) const;
    MediationFormatEvents& EventsOf(const std::string& format);

    // Runs `task` on the main thread unless this SDK is gone by then.
    void Later(std::function<void()> task);

    SimulatedAdSettings settings_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::mt19937 draws_;
    bool consent_ = false;
    bool initialized_ = false;
    std::string sdkKey_;
    std::map<std::string, Unit> units_;
    std::vector<std::string> displayed_;
};

} // namespace sdk
