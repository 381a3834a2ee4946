#include "scenes/ad_gameplay.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/ads/ad_check.h"
#include "game/ads/ad_request_scripts.h"
#include "game/ads/rewarded_loading_ads.h"
#include "game/ads/rewarded_video_adz.h"
#include "game/hud/game_canvas.h"
#include "scenes/ui_builder.h"

namespace {

void RequestOn(const engine::Ref<engine::GameObject>& panel, bool ShowInterstitialAdsScipt::*flag) {
    if (engine::GameObject* object = panel.Get()) object->AddComponent<ShowInterstitialAdsScipt>().*flag = true;
}

} // namespace

void BuildGameplayAds(engine::Scene& scene, Corvane::GameCanvas& hud) {
    engine::GameObject& ads = scene.CreateObject("GameplayAds");
    auto& adBreak = ads.AddComponent<adCheck>();
    adBreak.work = true;
    engine::Text& notice = CreateText(scene, "Panel_AdBreak", &ads.transform(), {{960, 540}, {700, 160}}, "Ad coming up...");
    notice.gameObject().SetActive(false);
    adBreak.panel = &notice.gameObject();
    adBreak.checkPanel = {hud.Panel_Pause, hud.Panel_Settings, hud.Panel_Inventory, hud.Panel_Note, hud.Panel_GameOver};

    ads.AddComponent<RewardedLoadingAds>();
    ads.AddComponent<RewardedVideoAdz>();
    ads.AddComponent<ShowBannerAds>();

    RequestOn(hud.Panel_Pause, &ShowInterstitialAdsScipt::IsPauesAds);
    RequestOn(hud.Panel_GameOver, &ShowInterstitialAdsScipt::IsLevelFailAds);
}
