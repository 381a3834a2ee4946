#pragma once
// Scene components that ask the ad manager for banners, the medium rectangle
// and interstitials when their object is enabled, and the ad hint label.

#include "engine/component.h"
#include "engine/ref.h"
#include "sdk/remote_config.h"

class Ads_Manager;

// Both mediation banners, through Ads_Manager::instance.
class ShowBannerAds final : public engine::Behaviour {
public:
    void OnEnable() override;
};

// Both mediation banners, through the manager found when created, online only.
class BannerAdz final : public engine::Behaviour {
public:
    engine::Ref<Ads_Manager> mediation;
    void Awake() override;
    void OnEnable() override;
};

// The medium rectangle while its object is enabled.
class ShowMediumRectangle final : public engine::Behaviour {
public:
    engine::Ref<Ads_Manager> mediation;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// An interstitial when its panel appears: the first menu slot whose flag and
// remote switch are on (on the second network when its switch says so), else
// the first such event flag.
class ShowInterstitialAdsScipt final : public engine::Behaviour {
public:
    bool IsMainMenuOneAds = false;
    bool IsMainMenuTwoAds = false;
    bool IsMainMenuThreeAds = false;
    bool IsMainMenuFourthAds = false;
    bool IsMainMenuFiveAds = false;
    bool IsMainMenuSixAds = false;
    bool IsExitAds = false;
    bool IsPauesAds = false;
    bool IsLevelFailAds = false;
    bool IsLevelCompleteAds = false;
    bool IsGameOtherAds = false;

    void OnEnable() override;
};

// Stays visible only while the remote switch IsShowAdtext is on: set when
// enabled, and again after every completed fetch, so a label built before the
// first fetch (a scene the run starts in) shows once the switch arrives.
class Adtext final : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ApplySwitch();
    sdk::RemoteConfig::Subscription subscription_ = 0;
};
