/*
 * Declares one component that fronts two ad networks. Its static fields hold state shared across
 * managers, while the ad units, loaded ads and subscription flags belong to a single manager.
 * Calls to start a network come first, and loading follows from the callbacks that report it
 * ready. The second network's three app-open slots have separate public methods and fields, but a
 * private Slot describes each by pointers, so one set of functions can serve them all.
 */
#pragma once
// The one way the game shows advertising: a mediation network (two banners, a
// medium rectangle, interstitial, rewarded and app-open ads) and a second
// network (a banner view, an interstitial and three app-open slots), both
// started by the remote switches after each fetch and gated by them. Lives
// for the whole run. Split by concern: ads_manager.cpp (life, start-up,
// focus), ads_manager_mediation.cpp, ads_manager_second_network.cpp.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/ads/ad_types.h"
#include "sdk/ad_mediation.h"
#include "sdk/ad_second_network.h"

// A forward declaration is enough here for a Ref and for pointers to its bool members; code that
// reads a switch needs the full type.
class RemoteConfigurationSetting;

class Ads_Manager final : public engine::Behaviour {
public:
    using RewardUserDelegate = std::function<void()>;
    using DateTime = std::chrono::system_clock::time_point;

    engine::Ref<RemoteConfigurationSetting> remoteSetting; // the gates read the switches here
    // Claimed in Awake, so it is empty until a manager has woken; callers have to test it.
    static inline engine::Ref<Ads_Manager> instance;
    bool isShowBanner = false;
    // Read when the mediation network reports ready. It counts only while isAdmobBanner is false,
    // since otherwise neither mediation banner is set up.
    bool isDoubleBannerBanner = false;
    // Set it before something that takes focus away, and the next return of focus shows no
    // app-open ad. That return clears it, provided firstOpen is already false.
    static inline bool OppenApp_Not_Shown = false;
    // Calling an empty std::function throws std::bad_function_call, so test this before invoking
    // it.
    static inline RewardUserDelegate NotifyReward;
    // Starts at the earliest time there is, so the first gap check passes: that time plus ten
    // seconds is still long past.
    static inline DateTime TimeForAppOpenAds = DateTime::min();
    // Kept apart from the app-open stamp, so setTime1ForAds does not move it.
    static inline DateTime TimeForInterAds = DateTime::min();
    // While this is true, a gain of focus shows no app-open ad, whichever network serves them.
    static inline bool firstOpen = true;
    static inline bool firstOpen2 = true;
    static inline bool firstOpen3 = true;
    // Handed to the SDK on each InitializeMaxlovin call, so a change has to be made before that
    // call.
    std::string LovinSdkKey;
    std::string LovinBanner;
    std::string LovinBanner2;
    std::string LovinMRec;
    std::string LovinInterstitial;
    std::string LovinRewarded;
    std::string LovinAppOpen;
    sdk::MediationAdPosition _BannerPosition = sdk::MediationAdPosition::TopCenter;
    sdk::MediationAdPosition _BannerPosition2 = sdk::MediationAdPosition::TopCenter;
    sdk::MediationAdPosition _MRecPosition = sdk::MediationAdPosition::BottomLeft;
    bool isBannerShowing = false;
    bool isBanner2Showing = false;
    bool isMRecShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    engine::Ref<engine::GameObject> NoAdLoaded;
    // Moves banners from one network to the other: when true, the second network loads its banner
    // once its adapter is ready, and the mediation banners are not set up.
    bool isAdmobBanner = false;
    // The same choice for app-open ads. It is read at loading and again at each return of focus,
    // so changing it in between can ask a network that has loaded nothing.
    bool isAdmobAppOpen = false;
    // Unlike the two flags above, this adds without replacing: the mediation interstitial is set
    // up either way.
    bool isAdmobInter = false;
    // Settled by the run's manager in Awake. It gates the second network through AdmobReady;
    // starting the mediation network does not consult it.
    static inline AdType adsStatus = AdType::NoAds;
    static inline AdLoadingStatus smallBannerStatus = AdLoadingStatus::NotLoaded;
    static inline AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
    // The SDK's form of _AdmobBannerPos, filled in by Awake and replaced by each SetBannerPos call
    // that names a known position.
    sdk::AdPosition AdmobBannerPos = sdk::AdPosition::Top;
    // Awake converts this and the size below into SDK values, so a choice must be in place before
    // Awake to be picked up there.
    BannerPos _AdmobBannerPos = BannerPos::Top;
    BannerSize _AdmobBannerSize = BannerSize::Small;
    sdk::AdSize bannerSize;
    AdmobId ADMOB_ID;
    // Turns true when a matching adapter reports, not when InitializeAdmob is called, so there is
    // a span in which the network is started but AdmobReady is still false.
    bool isAdmobInitialized = false;
    bool isAdmobBannerInitialized = false;
    // Null means there is no view. Having one does not mean that an ad has loaded into it.
    std::shared_ptr<sdk::BannerView> banner;
    static inline bool isSmallBannerLoaded = false;
    std::shared_ptr<sdk::FullScreenAd> interstitialAd;
    std::shared_ptr<sdk::FullScreenAd> appOpenAd;
    // Being const, the timeouts rule out assigning one manager to another.
    const std::chrono::hours APPOPEN_TIMEOUT{4};
    // Default-constructed to the clock's epoch, so until it is assigned it lies in the past.
    DateTime appOpenExpireTime;
    std::shared_ptr<sdk::FullScreenAd> appOpenAd2;
    const std::chrono::hours APPOPEN_TIMEOUT2{4};
    DateTime appOpenExpireTime2;
    std::shared_ptr<sdk::FullScreenAd> appOpenAd3;
    const std::chrono::hours APPOPEN_TIMEOUT3{4};
    DateTime appOpenExpireTime3;

    // Takes the placements in use (game/ads/ad_placements.h).
    Ads_Manager();

    // A new run's values of the static fields (each test case is a run).
    static void ResetRunState();

    // --- set-up and rules ---------------------------------------------------
    void InitializeAdmob();
    // May be called again after each fetch: the initialized handler is added once, but consent,
    // key and start are sent each time.
    void InitializeMaxlovin();
    void MediationAdapterConsent(const std::string& AdapterClassname);
    // Changes the stored position alone; it does not touch a banner view that already exists.
    void SetBannerPos(BannerPos Pos);
    bool isDealayCompleteForAppOpenAds();
    void setTime1ForAds();

    // --- mediation network --------------------------------------------------
    void InitializeSmallBanner();
    void LoadSmallBanner();
    void ShowSmallBanner();
    void HideSmallBanner();
    void ResetBannerPos(sdk::MediationAdPosition pos);
    void InitializeSmallBanner2();
    void LoadSmallBanner2();
    void ShowSmallBanner2();
    void HideSmallBanner2();
    void ResetBanner2Pos(sdk::MediationAdPosition pos);
    void InitializeMediumBanner();
    void LoadMediumBanner();
    void ShowMediumBanner();
    void HideMediumBanner();
    void ResetMediumBannerPos(sdk::MediationAdPosition pos);
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void ShowInterstitial();
    void ShowAppOpenAdBeforeInter();
    void ShowAppOpenAd2();
    void InitializeRewardedAds();
    void LoadRewardedVideo();
    void ShowRewardedVideo(RewardUserDelegate _delegate);
    void EnableNoAdLoaded();
    void DisanleNoAd();
    void InitializeAppOppen();
    void LoadAppOpen();
    void ShowAppOpen();
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const sdk::MediationAdInfo& impressionData);
    bool isDealayCompleteForInterAds();
    void setTime1ForInterAds();

    // --- second network -----------------------------------------------------
    void LoadAdmobSmallBanner();
    void LoadAdmobBannerAd(const std::string& ID);
    void ShowAdmobSmallBanner(BannerPos position);
    void ShowAdmobSmallBanner();
    void HideAdmobSmallBanner();
    void DestroyBannerAd();
    // Tells whether a view exists, while the next method reports the loaded flag. The two can
    // differ, so pick the one that fits the question.
    bool IsBannerAdAvailable() const { return banner != nullptr; }
    bool IsAdmobSmallBannerReady() const { return isSmallBannerLoaded; }
    void LoadAdmobInterstitial();
    void LoadInterAd(const std::string& ID);
    void ShowAdmobInterstitial();
    void DestroyInterstitialAd();
    // The pointer is tested first, so CanShowAd is not called on null. Holding an ad is not
    // enough; the ad itself must also agree.
    bool IsInterstitialAdAvailable() const { return interstitialAd && interstitialAd->CanShowAd(); }
    bool IsInterstitialAdReady() const { return IsInterstitialAdAvailable(); }
    void LoadAdmobAppOpenAd();
    void LoadAdmobAppOpenAd2();
    void LoadAdmobAppOpenAd3();
    void LoadAdmobOpenAd(const std::string& ID);
    void LoadAdmobOpenAd2(const std::string& ID);
    void LoadAdmobOpenAd3(const std::string& ID);
    void ShowAdmobAppOpenAd();
    void ShowAdmobAppOpenAd2();
    void ShowAdmobAppOpenAd3();
    bool IsAppOpenAdAvailable() const;
    bool IsAppOpenAd2Available() const;
    bool IsAppOpenAd3Available() const;
    void DestroyAppOpenAd();
    void DestroyAppOpenAd2();
    void DestroyAppOpenAd3();
    sdk::AdRequest CreateAdRequest() const { return {}; }

    // --- mediation event handlers (called by the SDK on the main thread) -----
    void OnBannerAdLoadedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnBannerAdFailedEvent(const std::string& adUnitId, const sdk::MediationErrorInfo& errorInfo);
    void OnBannerAdClickedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnBannerAdLoadedEvent2(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnBannerAdFailedEvent2(const std::string& adUnitId, const sdk::MediationErrorInfo& errorInfo);
    void OnBannerAdClickedEvent2(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnMRecAdLoadedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnMRecAdFailedEvent(const std::string& adUnitId, const sdk::MediationErrorInfo& errorInfo);
    void OnMRecAdClickedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnInterstitialFailedEvent(const std::string& adUnitId, const sdk::MediationErrorInfo& errorInfo);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const sdk::MediationErrorInfo& errorInfo,
                                          const sdk::MediationAdInfo& adInfo);
    void OnInterstitialDismissedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnInterstitialAdClickedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, const sdk::MediationErrorInfo& errorInfo);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const sdk::MediationErrorInfo& errorInfo,
                                          const sdk::MediationAdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const sdk::MediationReward& reward,
                                         const sdk::MediationAdInfo& adInfo);
    void OnAppOpenLoadedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnAppOpenDismissedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);
    void OnAppOpenClickedEvent(const std::string& adUnitId, const sdk::MediationAdInfo& adInfo);

    // --- engine-driven ------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    const engine::MessageTable& Messages() const override;

private:
    // The switch of the remote configuration this manager reads; off without one.
    bool Remote(bool RemoteConfigurationSetting::*field) const;
    static bool Online();
    // Needs both the adapter's report and the memory rule: on a device with 1024 MB the adapter
    // may be ready, yet this stays false.
    bool AdmobReady() const { return isAdmobInitialized && adsStatus == AdType::Ads; }
    // Takes the counter by reference, so each format can keep its own count. `method` is a name
    // and not a pointer, of the kind the Messages table lists.
    void ScheduleRetry(int& attempt, const char* line, const std::string& errorName, const char* method);

    // One app-open slot of the second network.
    struct Slot {
        // Pointers to members name a field without naming a manager. They are applied as
        // this->*slot.ad, so one description fits any instance.
        std::shared_ptr<sdk::FullScreenAd> Ads_Manager::*ad;
        DateTime Ads_Manager::*expiry;
        const std::chrono::hours Ads_Manager::*timeout;
        // Points into AdmobId and not into the manager, so it is applied to the ADMOB_ID field:
        // ADMOB_ID.*slot.unit.
        std::string AdmobId::*unit;
        // An ordinary pointer, because the firstOpen flags are static and a static member has no
        // pointer-to-member form. Writing through it changes the flag for the whole run.
        bool* first;
        int number;
    };
    // Static, since a slot holds no manager. It returns a reference, so the description must
    // outlive the call.
    static const Slot& SlotOf(int number);
    void RequestSlot(const Slot& slot);
    void LoadSlot(const Slot& slot, const std::string& ID);
    void ShowSlot(const Slot& slot);
    bool SlotAvailable(const Slot& slot) const;
    void DestroySlot(const Slot& slot);
    void OnSlotLoaded(const Slot& slot, std::shared_ptr<sdk::FullScreenAd> ad);

    // Each set of handlers is subscribed once per manager, however often the
    // networks are started: a repeated start must not repeat events, revenue
    // reports or reward grants.
    bool initializedSubscribed_ = false;
    // These flags belong to the instance and are not static, so a new manager starts with them
    // false and adds handlers of its own.
    bool bannerSubscribed_ = false;
    bool banner2Subscribed_ = false;
    bool mrecSubscribed_ = false;
    bool interstitialSubscribed_ = false;
    bool rewardedSubscribed_ = false;
    bool appOpenSubscribed_ = false;
    bool isRunsManager_ = false; // the run's manager, not a copy on its way out
    // Formats whose empty ad unit was already reported.
    std::vector<std::string_view> missingUnitsSaid_;
    // An ad unit the deployment left empty loads nothing; each format says so once.
    bool HasAdUnit(const std::string& unit, std::string_view format);
};
