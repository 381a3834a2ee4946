#include "scenes/ad_services.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/ads/ads_manager.h"
#include "game/services/remote_configuration_setting.h"
#include "scenes/ui_builder.h"

Ads_Manager& BuildAdServices(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Ads_Manager");
    auto& remote = object.AddComponent<RemoteConfigurationSetting>();
    auto& ads = object.AddComponent<Ads_Manager>();
    ads.remoteSetting = &remote;
    // Both banners, each under its own remote switch.
    ads.isDoubleBannerBanner = true;

    // Shown for a second when a rewarded ad cannot be; a child, so it lives as long.
    engine::Text& notice = CreateText(scene, "NoAdLoaded", &object.transform(), {{960, 540}, {600, 120}},
                                      "No ad available right now");
    notice.gameObject().SetActive(false);
    ads.NoAdLoaded = &notice.gameObject();
    return ads;
}
