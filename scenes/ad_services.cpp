#include "scenes/ad_services.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "game/ads/ads_manager.h"
#include "game/frontend/analytics_bootstrap.h"
#include "game/services/remote_configuration_setting.h"
#include "scenes/ad_cards.h"
#include "scenes/ui_builder.h"

// Over the scenes' own canvases (0) and their notices.
static constexpr int kNoticeSortingOrder = 200;

Ads_Manager& BuildAdServices(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Ads_Manager");
    auto& remote = object.AddComponent<RemoteConfigurationSetting>();
    auto& ads = object.AddComponent<Ads_Manager>();
    ads.remoteSetting = &remote;
    // Both banners, each under its own remote switch, at the foot's middle,
    // which the menu, the cut-scene and the HUD leave free (its corners hold
    // the skip button and the touch controls, the top the HUD's bars).
    ads.isDoubleBannerBanner = true;
    ads._BannerPosition = sdk::MediationAdPosition::BottomCenter;
    ads._BannerPosition2 = sdk::MediationAdPosition::BottomCenter;

    // Shown for a second when a rewarded ad cannot be; a child, so it lives as
    // long; on a canvas of its own over whatever scene is up.
    engine::GameObject& notice =
        CreatePanel(scene, "NoAdLoaded", &object.transform(), UiPlace::At(engine::Anchor::Center, {640, 120})).gameObject();
    notice.AddComponent<engine::Canvas>().sortingOrder = kNoticeSortingOrder;
    CreateLabel(scene, "NoAdLoaded_Text", &notice.transform(), UiPlace::Fill(theme::kPadding), "No ad available right now",
                theme::kFontBody, engine::TextAnchor::MiddleCenter);
    notice.SetActive(false);
    ads.NoAdLoaded = &notice;

    BuildAdCards(scene, object);
    // Ad revenue is an analytics event: collection starts with the ads, on
    // whichever scene the run starts in.
    object.AddComponent<AnalyticsBootstrap>();
    return ads;
}
