#include "scenes/ad_main_menu.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/ads/ad_request_scripts.h"
#include "game/ads/rewarded_loading_ads.h"
#include "game/ads/rewarded_video_adz.h"

void BuildMainMenuAds(engine::Scene& scene) {
    engine::GameObject& ads = scene.CreateObject("MainMenuAds");
    ads.AddComponent<RewardedLoadingAds>();
    ads.AddComponent<RewardedVideoAdz>();
    ads.AddComponent<BannerAdz>();
}
