/*
 * Start publishes the instance and launches StartUp, a routine that cannot go on to the fetch
 * until the cloud services have answered. Fetch results come back through a subscription to
 * OnRemoteConfigFetched, which writes the switches through a table of member pointers and then
 * passes the ad choices on. Both callbacks carry a Ref to the component and test it before use,
 * since an answer may arrive after the component is destroyed.
 */
#include "game/services/remote_configuration_setting.h"

#include <string>

#include "engine/log.h"
#include "game/ads/ads_manager.h"

namespace {

using Switch = bool RemoteConfigurationSetting::*;

// Pairs a remote key with the member it is written to, so one loop can serve all the rows. A new
// fetched switch needs both a bool field and a row in the table; GamePlayAdTime is a float and is
// therefore read separately.
struct RemoteSwitch {
    std::string_view key;
    Switch field;
};

// In the order the fetch handler reads them; each key names its field.
constexpr RemoteSwitch kSwitches[] = {
    {"FirstAppOpen", &RemoteConfigurationSetting::FirstAppOpen},
    {"FirstAppOpen2", &RemoteConfigurationSetting::FirstAppOpen2},
    {"FirstAppOpen3", &RemoteConfigurationSetting::FirstAppOpen3},
    {"InGameAppOpen", &RemoteConfigurationSetting::InGameAppOpen},
    {"InGameAppOpen2", &RemoteConfigurationSetting::InGameAppOpen2},
    {"InGameAppOpen3", &RemoteConfigurationSetting::InGameAppOpen3},
    {"AdAppopen", &RemoteConfigurationSetting::AdAppopen},
    {"AppOpenAd2", &RemoteConfigurationSetting::AppOpenAd2},
    {"AppOpenAd3", &RemoteConfigurationSetting::AppOpenAd3},
    {"AdmobAppOpen", &RemoteConfigurationSetting::AdmobAppOpen},
    {"OpenAdBeforeInter", &RemoteConfigurationSetting::OpenAdBeforeInter},
    {"OpenAdBeforeInter2", &RemoteConfigurationSetting::OpenAdBeforeInter2},
    {"IsMainMenuAppOpen", &RemoteConfigurationSetting::IsMainMenuAppOpen},
    {"IsGamePlayAppOpen", &RemoteConfigurationSetting::IsGamePlayAppOpen},
    {"AdmobAdInterClose", &RemoteConfigurationSetting::AdmobAdInterClose},
    {"AdmobIntertital", &RemoteConfigurationSetting::AdmobIntertital},
    {"AdmobBanner", &RemoteConfigurationSetting::AdmobBanner},
    {"AdBanner", &RemoteConfigurationSetting::AdBanner},
    {"AdBanner2", &RemoteConfigurationSetting::AdBanner2},
    {"AdMrec", &RemoteConfigurationSetting::AdMrec},
    {"AdInter", &RemoteConfigurationSetting::AdInter},
    {"FirstMenuAd", &RemoteConfigurationSetting::FirstMenuAd},
    {"SecondMenuAd", &RemoteConfigurationSetting::SecondMenuAd},
    {"thirdMenuAd", &RemoteConfigurationSetting::thirdMenuAd},
    {"FourthMenuAd", &RemoteConfigurationSetting::FourthMenuAd},
    {"FiveMenuAd", &RemoteConfigurationSetting::FiveMenuAd},
    {"SixMenuAd", &RemoteConfigurationSetting::SixMenuAd},
    {"FirstMenuAdAdmob", &RemoteConfigurationSetting::FirstMenuAdAdmob},
    {"SecondMenuAdAdmob", &RemoteConfigurationSetting::SecondMenuAdAdmob},
    {"thirdMenuAdAdmob", &RemoteConfigurationSetting::thirdMenuAdAdmob},
    {"FourthMenuAdAdmob", &RemoteConfigurationSetting::FourthMenuAdAdmob},
    {"FiveMenuAdAdmob", &RemoteConfigurationSetting::FiveMenuAdAdmob},
    {"SixMenuAdAdmob", &RemoteConfigurationSetting::SixMenuAdAdmob},
    {"IsOtherAds", &RemoteConfigurationSetting::IsOtherAds},
    {"IsExitAds", &RemoteConfigurationSetting::IsExitAds},
    {"IsCompleteAds", &RemoteConfigurationSetting::IsCompleteAds},
    {"IsFailAds", &RemoteConfigurationSetting::IsFailAds},
    {"IsPauesAds", &RemoteConfigurationSetting::IsPauesAds},
    {"IsShowAdtext", &RemoteConfigurationSetting::IsShowAdtext},
    {"AppOpenInterClose", &RemoteConfigurationSetting::AppOpenInterClose},
    {"ShowOnlyTwoAdsPanal", &RemoteConfigurationSetting::ShowOnlyTwoAdsPanal},
    {"ShowOnlyThreeAdsPanal", &RemoteConfigurationSetting::ShowOnlyThreeAdsPanal},
    {"IsSkipButtonAd", &RemoteConfigurationSetting::IsSkipButtonAd},
    {"ConvterMaxAdToAdmobAd", &RemoteConfigurationSetting::ConvterMaxAdToAdmobAd},
};

const char* OriginLine(sdk::ConfigOrigin origin) {
    switch (origin) {
    case sdk::ConfigOrigin::Remote: return "Using remote configuration values.";
    case sdk::ConfigOrigin::Cached: return "Using cached configuration values.";
    case sdk::ConfigOrigin::Default: return "Using default configuration values.";
    }
    // Reached only by a value outside the three cases, and the caller then logs no origin. With no
    // default case, compilers that check enum switches can warn when an origin is added.
    return nullptr;
}

} // namespace

void RemoteConfigurationSetting::Start() {
    instance = this; // before anything is awaited
    StartRoutine(StartUp());
}

engine::Routine RemoteConfigurationSetting::StartUp() {
    sdk::RemoteConfig& service = sdk::RemoteConfigService();
    // Cleared before the call, so an answer delivered while InitializeCloudServices is still
    // running is not overwritten.
    cloudServicesAnswered_ = false;
    service.InitializeCloudServices([this, alive = engine::Ref<RemoteConfigurationSetting>(this)](
                                        bool ok, const std::string& error) {
        // The lambda also captures a bare this, which is valid only while the component exists, so
        // this test has to come before the member is written.
        if (!alive) return;
        if (ok) engine::Log::Info("Remote configuration: the cloud services are initialised");
        else engine::Log::External(engine::LogLevel::Error,
                                   "Remote configuration: the cloud services failed to start: " + error);
        // Set on failure as well as success: the routine goes on to subscribe and fetch either
        // way, and would wait for as long as it runs if this were set only when ok.
        cloudServicesAnswered_ = true;
    });
    co_await engine::WaitUntil{[this] { return cloudServicesAnswered_; }};
    const engine::Ref<RemoteConfigurationSetting> alive = this;
    // Subscribing comes before the fetch request, so a quick answer still finds its listener.
    subscription_ = service.SubscribeFetchCompleted([alive](const sdk::ConfigResponse& response) {
        if (RemoteConfigurationSetting* setting = alive.Get()) setting->OnRemoteConfigFetched(response);
    });
    service.FetchConfigs({}, {});
}

void RemoteConfigurationSetting::OnDestroy() {
    // Zero means StartUp never got as far as subscribing, as when the component is destroyed while
    // the services are still starting.
    if (subscription_) sdk::RemoteConfigService().UnsubscribeFetchCompleted(subscription_);
}

void RemoteConfigurationSetting::OnRemoteConfigFetched(const sdk::ConfigResponse& response) {
    if (const char* line = OriginLine(response.requestOrigin)) engine::Log::Info(line);
    const sdk::RemoteConfig& service = sdk::RemoteConfigService();
    if (response.succeeded) {
        // Each row writes its own field through the member pointer: the row "AdInter" sets
        // AdInter. False is the fallback argument, so a key absent from a good fetch turns its
        // switch off and does not keep the earlier value.
        for (const RemoteSwitch& entry : kSwitches) this->*entry.field = service.GetBool(entry.key, false);
        GamePlayAdTime = service.GetFloat("GamePlayAdTime", 0);
    } else {
        // A failed fetch's values are defaults, not decisions: what the last
        // good fetch (or the scene) set stays.
        engine::Log::Warning("Remote configuration: the fetch failed; the switches keep their last values");
    }

    // This part runs after a failed fetch too, so the ad networks still start, with the values
    // last fetched or set in the scene. It also runs again for each later fetch that completes.
    if (Ads_Manager* ads = Ads_Manager::instance.Get()) {
        // The choices first: each network reads them as it starts.
        ads->isAdmobBanner = AdmobBanner;
        ads->isAdmobAppOpen = AdmobAppOpen;
        ads->isAdmobInter = AdmobIntertital;
        ads->InitializeAdmob();
        ads->InitializeMaxlovin();
    } else {
        engine::Log::Error("RemoteConfigurationSetting: no adsManager to start the ad networks");
    }
    // This value is only logged; no field is set from it.
    engine::Log::External(engine::LogLevel::Info,
                          "Fetched value for 'someKey': " + service.GetString("someKey", "defaultValue"));
}
