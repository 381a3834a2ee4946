/*
 * Adds ad behaviour to a menu that is already built: panels are reached through the handler's refs
 * and buttons by name, and one that is missing is passed over silently. BuildMainMenuAds puts the
 * general ad components on an object of its own, then the requests on the panels, then the
 * rewarded button and the hints. What a click or a reward needs is looked up when it happens, not
 * held from the build.
 */
#include "scenes/ad_main_menu.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ad_request_scripts.h"
#include "game/ads/ads_manager.h"
#include "game/ads/rewarded_loading_ads.h"
#include "game/ads/rewarded_video_adz.h"
#include "game/frontend/main_menu_handler.h"
#include "scenes/ui_builder.h"

namespace {

// The member pointer picks which flag of the new component is set. A component is added on every
// call, so a panel passed twice would carry two requests.
void RequestOn(const engine::Ref<engine::GameObject>& panel, bool ShowInterstitialAdsScipt::*flag) {
    if (engine::GameObject* object = panel.Get()) object->AddComponent<ShowInterstitialAdsScipt>().*flag = true;
}

// A hint at an ad-backed button's right end, clear of its centred label,
// shown only while the remote switch says so.
void AddAdHint(engine::Scene& scene, const char* buttonName, const char* hintName) {
    engine::GameObject* button = scene.FindActive(buttonName);
    if (!button) return;
    CreateLabel(scene, hintName, &button->transform(), UiPlace::At(engine::Anchor::Right, {52, 40}, {-6, 0}), "AD",
                theme::kFontSmall, engine::TextAnchor::MiddleCenter)
        .gameObject()
        .AddComponent<Adtext>();
}

// The rewarded ad's scene control, under the free-coins button: the same free
// coins, paid only when the network reports the ad watched to its end.
void AddRewardedCoins(engine::Scene& scene) {
    engine::GameObject* freeCoins = scene.FindActive("Button_FreeCoins");
    if (!freeCoins) return;
    const auto* beside = freeCoins->GetComponent<engine::RectTransform>();
    if (!beside) return;
    // Same anchor and size, one height plus the gap lower: beside a 60 high button at y -100 it
    // lands at -160 less the gap. Carrying over anchorMin alone relies on a point anchor, where
    // sizeDelta is the real size.
    UiPlace place = UiPlace::At(beside->anchorMin, beside->sizeDelta,
                                beside->anchoredPosition - glm::vec2(0, beside->sizeDelta.y + theme::kGap));
    CreateButton(scene, "Button_RewardedCoins", freeCoins->transform().parent(), place, "Video coins", [] {
        Ads_Manager* ads = Ads_Manager::instance.Get();
        if (!ads) return;
        // The reward comes later than the click, so the menu is fetched afresh here; if it has
        // gone by then, no coins are paid.
        ads->ShowRewardedVideo([] {
            if (MainMenuHandler* menu = MainMenuHandler::Instance.Get()) menu->freecoinEvent();
        });
    }, theme::kButtonGood);
}

} // namespace

void BuildMainMenuAds(engine::Scene& scene, MainMenuHandler& handler) {
    engine::GameObject& ads = scene.CreateObject("MainMenuAds");
    ads.AddComponent<RewardedLoadingAds>();
    ads.AddComponent<RewardedVideoAdz>();
    ads.AddComponent<BannerAdz>();

    const std::pair<engine::Ref<engine::GameObject>, bool ShowInterstitialAdsScipt::*> slots[] = {
        {handler.ModeSelectionPanal, &ShowInterstitialAdsScipt::IsMainMenuOneAds},
        {handler.WeatherSelectionPanal, &ShowInterstitialAdsScipt::IsMainMenuTwoAds},
        {handler.TimeSelectionPanal, &ShowInterstitialAdsScipt::IsMainMenuThreeAds},
        {handler.CitySelectionPanal, &ShowInterstitialAdsScipt::IsMainMenuFourthAds},
        {handler.GraphicSelectionPanal, &ShowInterstitialAdsScipt::IsMainMenuFiveAds},
        {handler.DifficultSelectionPanal, &ShowInterstitialAdsScipt::IsMainMenuSixAds},
    };
    for (const auto& [panel, flag] : slots) RequestOn(panel, flag);
    RequestOn(handler.ExitPanal, &ShowInterstitialAdsScipt::IsExitAds);
    if (engine::GameObject* exit = handler.ExitPanal.Get()) exit->AddComponent<ShowMediumRectangle>();

    // Must come before the hints: the second one finds Button_RewardedCoins by name and would be
    // skipped if it did not exist yet.
    AddRewardedCoins(scene);
    AddAdHint(scene, "Button_FreeCoins", "Text_FreeCoinsAd");
    AddAdHint(scene, "Button_RewardedCoins", "Text_RewardedCoinsAd");
    AddAdHint(scene, "Button_DoubleCoins", "Text_DoubleCoinsAd");
}
