#pragma once
// The run's remote switches: when it starts it brings up the cloud services,
// listens for completed fetches and asks for one. Each completed fetch copies
// every remote key into the field of the same name, hands the ad manager its
// three network choices and starts both ad networks. The menu and the ad
// layer read the switches through `instance`. It must sit on an object that
// lives for the whole run.

#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "sdk/remote_config.h"

class RemoteConfigurationSetting final : public engine::Behaviour {
public:
    static inline engine::Ref<RemoteConfigurationSetting> instance; // set at start, never cleared

    bool FirstAppOpen = false;
    bool FirstAppOpen2 = false;
    bool FirstAppOpen3 = false;
    bool InGameAppOpen = false;
    bool InGameAppOpen2 = false;
    bool InGameAppOpen3 = false;
    bool AdAppopen = false;
    bool AppOpenAd2 = false;
    bool AppOpenAd3 = false;
    bool AdmobAppOpen = false;
    bool OpenAdBeforeInter = false;
    bool OpenAdBeforeInter2 = false;
    bool IsMainMenuAppOpen = false;
    bool IsGamePlayAppOpen = false;
    bool AdmobAdInterClose = false;
    bool AdmobIntertital = false;
    bool AdmobBanner = false;
    bool AdBanner = false;
    bool AdBannerAdaptive = false; // never fetched: keeps its scene value
    bool AdBanner2 = false;
    bool AdMrec = false;
    bool AdInter = false;
    bool FirstMenuAd = false;
    bool SecondMenuAd = false;
    bool thirdMenuAd = false;
    bool FourthMenuAd = false;
    bool FiveMenuAd = false;
    bool SixMenuAd = false;
    bool FirstMenuAdAdmob = false;
    bool SecondMenuAdAdmob = false;
    bool thirdMenuAdAdmob = false;
    bool FourthMenuAdAdmob = false;
    bool FiveMenuAdAdmob = false;
    bool SixMenuAdAdmob = false;
    bool AdmobRevenueEvent = false; // never fetched
    bool IsOtherAds = false;
    bool IsExitAds = false;
    bool IsPauesAds = false;
    bool IsFailAds = false;
    bool IsShowAdtext = false;
    bool IsCompleteAds = false;
    bool AppOpenInterClose = false;
    bool ShowOnlyTwoAdsPanal = false;
    bool ShowOnlyThreeAdsPanal = false;
    bool IsSkipButtonAd = false;
    bool ConvterMaxAdToAdmobAd = false;
    float GamePlayAdTime = 0; // seconds between gameplay ad breaks

    void OnRemoteConfigFetched(const sdk::ConfigResponse& response);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    bool cloudServicesAnswered_ = false;
    sdk::RemoteConfig::Subscription subscription_ = 0;
};
