/*
 * Runs the ad manager's life: settles which manager serves the run, applies the memory rule,
 * starts the two networks and answers a return of focus with an app-open ad. The constructor
 * copies the placements, Awake claims the instance, and the two Initialize methods start the
 * networks, whose callbacks arrive later and reach the manager through a Ref that is tested first.
 * Loading and showing are handed on to one method per format. The static fields outlast a single
 * manager, so a copy must leave them alone.
 */
#include "game/ads/ads_manager.h"

#include <string>

#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "game/ads/ad_placements.h"
#include "game/services/remote_configuration_setting.h"
#include "sdk/ad_device.h"

namespace {

constexpr int kMemoryForAdsMb = 1024;
constexpr auto kAppOpenGap = std::chrono::seconds(10);

} // namespace

// Copies the settings as they stand now: placements read from a file after this point do not reach
// this manager.
Ads_Manager::Ads_Manager() {
    const AdPlacements& placements = AdPlacementsSettings();
    LovinSdkKey = placements.LovinSdkKey;
    LovinBanner = placements.LovinBanner;
    LovinBanner2 = placements.LovinBanner2;
    LovinMRec = placements.LovinMRec;
    LovinInterstitial = placements.LovinInterstitial;
    LovinRewarded = placements.LovinRewarded;
    LovinAppOpen = placements.LovinAppOpen;
    ADMOB_ID = placements.ADMOB_ID;
}

// Covers static fields alone and repeats their initial values from the class. A new static field
// has to be added here too, or its value carries over into the next run.
void Ads_Manager::ResetRunState() {
    instance.Reset();
    OppenApp_Not_Shown = false;
    NotifyReward = nullptr;
    TimeForAppOpenAds = DateTime::min();
    TimeForInterAds = DateTime::min();
    firstOpen = firstOpen2 = firstOpen3 = true;
    adsStatus = AdType::NoAds;
    smallBannerStatus = AdLoadingStatus::NotLoaded;
    iAdStatus = AdLoadingStatus::NotLoaded;
    isSmallBannerLoaded = false;
}

const engine::MessageTable& Ads_Manager::Messages() const {
    // Ties names to methods for calls made by name. Renaming an entry has to be matched wherever
    // that name is sent.
    static const engine::MessageTable table = engine::MessageTable::Of<Ads_Manager>({
        {"LoadInterstitial", &Ads_Manager::LoadInterstitial},
        {"LoadRewardedVideo", &Ads_Manager::LoadRewardedVideo},
        {"DisanleNoAd", &Ads_Manager::DisanleNoAd},
    });
    return table;
}

bool Ads_Manager::Remote(bool RemoteConfigurationSetting::*field) const {
    const RemoteConfigurationSetting* setting = remoteSetting.Get();
    return setting && setting->*field;
}

bool Ads_Manager::Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void Ads_Manager::Awake() {
    sdk::Device::SetScreenSleepTimeout(sdk::Device::kNeverSleep);
    // An empty instance, or one that is already this object, lets this manager take the role.
    if (instance && instance.Get() != this) {
        // The first manager of the run stays; the copy leaves the shared
        // state (memory rule, banner view) alone.
        engine::Destroy(gameObject());
        return;
    } else {
        instance = this;
        isRunsManager_ = true;
        engine::DontDestroyOnLoad(gameObject());
    }
    // The comparison is strict: 1024 gives NoAds and 1025 gives Ads.
    if (sdk::Device::SystemMemorySize() > kMemoryForAdsMb) {
        engine::Log::Info("KV >> System Memory is greater than 1024, Showing Ads");
        adsStatus = AdType::Ads;
    } else {
        engine::Log::Info("KV >> System Memory is less than or equal to 1024, Not Showing Ads");
        adsStatus = AdType::NoAds;
    }
    switch (_AdmobBannerSize) {
    case BannerSize::Small: bannerSize = sdk::StandardAdSize(sdk::AdSizeKind::Banner); break;
    case BannerSize::Smart: bannerSize = sdk::StandardAdSize(sdk::AdSizeKind::SmartBanner); break;
    case BannerSize::LeaderBoard: bannerSize = sdk::StandardAdSize(sdk::AdSizeKind::Leaderboard); break;
    // The one size that depends on the screen. The width is read here once, so a later change of
    // width does not alter bannerSize by itself.
    case BannerSize::Adaptive: bannerSize = sdk::AnchoredAdaptiveAdSize(engine::Screen::width()); break;
    }
    // A default for a value outside the enum: SetBannerPos has no default case and would leave the
    // position untouched.
    AdmobBannerPos = sdk::AdPosition::Top;
    SetBannerPos(_AdmobBannerPos);
}

bool Ads_Manager::HasAdUnit(const std::string& unit, std::string_view format) {
    if (!unit.empty()) return true;
    for (std::string_view said : missingUnitsSaid_)
        if (said == format) return false;
    // Stores a view and not a copy, so `format` must refer to text that outlives the manager, as a
    // string literal does. Three calls with an empty unit for one format return false three times
    // but log once.
    missingUnitsSaid_.push_back(format);
    engine::Log::Info("Ads_Manager: no ad unit is set for the " + std::string(format) + "; it is not loaded");
    return false;
}

// Drops a skip request left in the static flag, so it cannot swallow an app-open ad later.
void Ads_Manager::Start() { OppenApp_Not_Shown = false; }

void Ads_Manager::OnDisable() {
    if (!isRunsManager_) return; // a copy on its way out owns no banner view
    DestroyBannerAd();
    // These two fields are static and would outlive the view, so they are reset together with it.
    isSmallBannerLoaded = false;
    smallBannerStatus = AdLoadingStatus::NotLoaded;
}

void Ads_Manager::SetBannerPos(BannerPos Pos) {
    switch (Pos) {
    case BannerPos::Top: AdmobBannerPos = sdk::AdPosition::Top; break;
    case BannerPos::TopLeft: AdmobBannerPos = sdk::AdPosition::TopLeft; break;
    case BannerPos::TopRight: AdmobBannerPos = sdk::AdPosition::TopRight; break;
    case BannerPos::Bottom: AdmobBannerPos = sdk::AdPosition::Bottom; break;
    case BannerPos::BottomLeft: AdmobBannerPos = sdk::AdPosition::BottomLeft; break;
    case BannerPos::BottomRight: AdmobBannerPos = sdk::AdPosition::BottomRight; break;
    }
}

void Ads_Manager::InitializeAdmob() {
    const engine::Ref<Ads_Manager> self = this;
    sdk::SecondNetworkService().Initialize([self](const sdk::AdapterStatusMap& adapters) {
        engine::Log::Info("KV >> Admob:Initialized");
        for (const auto& [className, status] : adapters) {
            if (status.initializationState == sdk::AdapterState::NotReady) {
                engine::Log::External(engine::LogLevel::Info,
                                      "KV >> Adapter: " + status.description + " not ready.Name=" + className);
            } else {
                engine::Log::External(engine::LogLevel::Info, "KV >> Adapter: " + className + " is initialized.");
                // Called for each adapter that is not NotReady; the method itself picks out the
                // one that matters by name.
                if (Ads_Manager* ads = self.Get()) ads->MediationAdapterConsent(className);
            }
        }
    });
}

void Ads_Manager::MediationAdapterConsent(const std::string& AdapterClassname) {
    // The search is case-sensitive and matches anywhere in the name: FooMobileAds goes on to the
    // loads, FooAdapter returns here.
    if (AdapterClassname.find("MobileAds") == std::string::npos) return;
    engine::Log::Info("KV >> Admob consent is send");
    isAdmobInitialized = true;
    isAdmobBannerInitialized = true;
    engine::Log::Info("......Load calls");
    // The choices are read now, when the adapter reports, and not when InitializeAdmob was called,
    // so they must be set before this callback arrives.
    if (isAdmobBanner) LoadAdmobSmallBanner();
    if (isAdmobAppOpen) {
        LoadAdmobAppOpenAd();
        // Slots two and three have independent switches here: three can load while two is off.
        if (Remote(&RemoteConfigurationSetting::AppOpenAd2)) LoadAdmobAppOpenAd2();
        if (Remote(&RemoteConfigurationSetting::AppOpenAd3)) LoadAdmobAppOpenAd3();
    }
    if (isAdmobInter) LoadAdmobInterstitial();
}

void Ads_Manager::InitializeMaxlovin() {
    sdk::MediationAds& sdk = sdk::MediationService();
    sdk.SetHasUserConsent(true);
    engine::Log::Info("Initializing the mediation network");
    if (!initializedSubscribed_) {
        initializedSubscribed_ = true;
        sdk.initialized += [self = engine::Ref<Ads_Manager>(this)] {
            Ads_Manager* ads = self.Get();
            if (!ads) return;
            engine::Log::Info("InitSuccess");
            // Being offline at this moment leaves all the mediation formats uninitialized, and
            // this handler does not try again by itself.
            if (!Online()) return;
            // Banners and app-open ads are left to the second network when its flag is on. The
            // medium rectangle, interstitial and rewarded ads are set up here whatever the flags
            // say.
            if (!ads->isAdmobBanner) {
                ads->InitializeSmallBanner();
                if (ads->isDoubleBannerBanner) ads->InitializeSmallBanner2();
            }
            if (!ads->isAdmobAppOpen) ads->InitializeAppOppen();
            ads->InitializeMediumBanner();
            ads->InitializeInterstitialAds();
            ads->InitializeRewardedAds();
        };
    }
    // The key and the start come after the subscription, so the initialized event is caught even
    // if it is raised during the start.
    sdk.SetSdkKey(LovinSdkKey);
    sdk.InitializeSdk();
}

void Ads_Manager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    // Comes before the early returns, so sound resumes on each gain of focus whether or not an ad
    // follows.
    engine::AudioListener::SetPause(false);
    // Tested before the skip flag, so a skip requested while firstOpen is true is not used up
    // here.
    if (firstOpen) return;
    // Works once: this gain of focus shows no ad and leaves the gap stamp alone, and the next one
    // goes on to the checks below.
    if (OppenApp_Not_Shown) {
        OppenApp_Not_Shown = false;
        return;
    }
    if (!isDealayCompleteForAppOpenAds()) return;
    if (!Remote(&RemoteConfigurationSetting::InGameAppOpen)) return;
    if (!isAdmobAppOpen) {
        ShowAppOpen();
        return;
    }
    ShowAdmobAppOpenAd();
    // Nested, unlike at loading: slot three is asked for only if the switches for two and three
    // are both on.
    if (Remote(&RemoteConfigurationSetting::InGameAppOpen2)) {
        ShowAdmobAppOpenAd2();
        if (Remote(&RemoteConfigurationSetting::InGameAppOpen3)) ShowAdmobAppOpenAd3();
    }
}

// A true answer also restarts the gap, so asking twice in a row gives true, then false. With a
// stamp at 100 s, a call at 110 s is refused because the comparison is strict, while one at 111 s
// passes and moves the stamp to 111 s.
bool Ads_Manager::isDealayCompleteForAppOpenAds() {
    // Added to the stamp, not subtracted from now: the first stamp is the
    // earliest time there is.
    if (sdk::Device::UtcNow() > TimeForAppOpenAds + kAppOpenGap) {
        setTime1ForAds();
        return true;
    }
    return false;
}

void Ads_Manager::setTime1ForAds() { TimeForAppOpenAds = sdk::Device::UtcNow(); }
