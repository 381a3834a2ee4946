#include "scenes/ad_services.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "game/ads/ads_manager.h"
#include "game/services/remote_configuration_setting.h"
#include "scenes/ui_builder.h"

// Over the scenes' own canvases (0) and their notices.
static constexpr int kNoticeSortingOrder = 200;

Ads_Manager& BuildAdServices(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Ads_Manager");
    auto& remote = object.AddComponent<RemoteConfigurationSetting>();
    auto& ads = object.AddComponent<Ads_Manager>();
    ads.remoteSetting = &remote;
    // Both banners, each under its own remote switch.
    ads.isDoubleBannerBanner = true;

    // Shown for a second when a rewarded ad cannot be; a child, so it lives as
    // long; on a canvas of its own over whatever scene is up.
    engine::GameObject& notice =
        CreatePanel(scene, "NoAdLoaded", &object.transform(), UiPlace::At(engine::Anchor::Center, {640, 120})).gameObject();
    notice.AddComponent<engine::Canvas>().sortingOrder = kNoticeSortingOrder;
    CreateLabel(scene, "NoAdLoaded_Text", &notice.transform(), UiPlace::Fill(theme::kPadding), "No ad available right now",
                theme::kFontBody, engine::TextAnchor::MiddleCenter);
    notice.SetActive(false);
    ads.NoAdLoaded = &notice;
    return ads;
}
