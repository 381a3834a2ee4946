/*
 * Turns the enabling of scene objects into requests to the ad manager, and shows or hides a label
 * by a remote switch. The manager is reached through its static instance or through a Ref filled
 * in Awake, and is tested before use, so without one no ad is requested. The label also listens
 * for completed fetches from Awake until it is destroyed.
 */
#include "game/ads/ad_request_scripts.h"

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "game/ads/ads_manager.h"
#include "game/services/remote_configuration_setting.h"

namespace {

using Setting = RemoteConfigurationSetting;

bool Online() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

} // namespace

void ShowBannerAds::OnEnable() {
    if (Ads_Manager* ads = Ads_Manager::instance.Get()) {
        ads->ShowSmallBanner();
        ads->ShowSmallBanner2();
    }
}

// Looked up once: if no manager is found now, later enables request nothing until the Ref is set.
void BannerAdz::Awake() { mediation = engine::FindObjectOfType<Ads_Manager>(); }

void BannerAdz::OnEnable() {
    Ads_Manager* ads = mediation.Get();
    if (!ads || !Online()) return;
    ads->ShowSmallBanner();
    ads->ShowSmallBanner2();
}

void ShowMediumRectangle::Awake() { mediation = engine::FindObjectOfType<Ads_Manager>(); }

void ShowMediumRectangle::OnEnable() {
    Ads_Manager* ads = mediation.Get();
    if (ads && Online()) ads->ShowMediumBanner();
}

// Has no online test, so a rectangle shown earlier is still hidden after the connection drops.
void ShowMediumRectangle::OnDisable() {
    if (Ads_Manager* ads = mediation.Get()) ads->HideMediumBanner();
}

void ShowInterstitialAdsScipt::OnEnable() {
    Ads_Manager* ads = Ads_Manager::instance.Get();
    const RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.Get();
    if (!ads || !remote) return;

    struct MenuSlot {
        bool flag;
        bool Setting::*mediationSwitch;
        bool Setting::*secondNetworkSwitch;
    };
    // The order is the priority. Pointers to members pair each scene flag with its two remote
    // switches, so a new slot needs just a row.
    const MenuSlot slots[] = {
        {IsMainMenuOneAds, &Setting::FirstMenuAd, &Setting::FirstMenuAdAdmob},
        {IsMainMenuTwoAds, &Setting::SecondMenuAd, &Setting::SecondMenuAdAdmob},
        {IsMainMenuThreeAds, &Setting::thirdMenuAd, &Setting::thirdMenuAdAdmob},
        {IsMainMenuFourthAds, &Setting::FourthMenuAd, &Setting::FourthMenuAdAdmob},
        {IsMainMenuFiveAds, &Setting::FiveMenuAd, &Setting::FiveMenuAdAdmob},
        {IsMainMenuSixAds, &Setting::SixMenuAd, &Setting::SixMenuAdAdmob},
    };
    for (const MenuSlot& slot : slots) {
        // The mediation switch gates both networks. With flags one and two set, FirstMenuAd off
        // and SecondMenuAd on, slot one is passed over and slot two picks the network.
        if (!slot.flag || !(remote->*slot.mediationSwitch)) continue;
        if (remote->*slot.secondNetworkSwitch) ads->ShowAdmobInterstitial();
        else ads->ShowInterstitial();
        // Also skips the event slots, so one enable requests at most one interstitial.
        return;
    }

    struct EventSlot {
        bool flag;
        bool Setting::*remoteSwitch;
    };
    const EventSlot events[] = {
        {IsExitAds, &Setting::IsExitAds},        {IsPauesAds, &Setting::IsPauesAds},
        {IsLevelFailAds, &Setting::IsFailAds},   {IsLevelCompleteAds, &Setting::IsCompleteAds},
        {IsGameOtherAds, &Setting::IsOtherAds},
    };
    for (const EventSlot& slot : events) {
        if (slot.flag && remote->*slot.remoteSwitch) {
            ads->ShowInterstitial();
            return;
        }
    }
}

void Adtext::Awake() {
    // The switches take a fetch's values in their own listener, which may
    // come after this one: read them on the next frame.
    const engine::Ref<Adtext> alive = this;
    // Subscribed in Awake and not in OnEnable, so the subscription outlasts the label switching
    // itself off, and a later fetch can bring it back.
    subscription_ = sdk::RemoteConfigService().SubscribeFetchCompleted([alive](const sdk::ConfigResponse&) {
        engine::Engine::Current().Post([alive] {
            if (Adtext* label = alive.Get()) label->ApplySwitch();
        });
    });
}

void Adtext::OnEnable() { ApplySwitch(); }

void Adtext::OnDestroy() {
    // Zero means Awake never subscribed, so there is nothing to cancel.
    if (subscription_) sdk::RemoteConfigService().UnsubscribeFetchCompleted(subscription_);
}

void Adtext::ApplySwitch() {
    const RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.Get();
    gameObject().SetActive(remote && remote->IsShowAdtext);
}
