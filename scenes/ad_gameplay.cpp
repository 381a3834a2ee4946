#include "scenes/ad_gameplay.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ad_check.h"
#include "game/ads/ad_request_scripts.h"
#include "game/ads/rewarded_loading_ads.h"
#include "game/ads/rewarded_video_adz.h"
#include "game/hud/game_canvas.h"
#include "game/hud/ui_manager.h"
#include "game/inventory/speech_manager.h"
#include "game/player/mechanic_selection_manager.h"
#include "game/tasks/custom_timer.h"
#include "game/world/on_object_enable_or_disable.h"
#include "scenes/ui_builder.h"

namespace {

// The notice is up for 2.2 s: from 3.2 the whole seconds shown run 3, 2, 1 as the ad comes nearer.
constexpr float kBreakCountFrom = 3.2f;
constexpr int kAdBreakSortingOrder = 20;
// Above the crosshair, which the player keeps aiming with while it counts.
constexpr glm::vec2 kNoticeSize = {700, 200};
constexpr glm::vec2 kNoticeAboveCentre = {0, 250};

using engine::GameObject;

void RequestOn(const engine::Ref<engine::GameObject>& panel, bool ShowInterstitialAdsScipt::*flag) {
    if (engine::GameObject* object = panel.Get()) object->AddComponent<ShowInterstitialAdsScipt>().*flag = true;
}

// The break notice counts down the seconds to its interstitial.
void AddBreakCountdown(engine::Scene& scene, engine::GameObject& notice) {
    auto& timer = notice.AddComponent<CustomTimer>();
    timer.timerType = CustomTimer::TimerType::countDown;
    timer.timerText = &CreateLabel(scene, "Text_AdBreakCountdown", &notice.transform(),
                                   UiPlace::At(engine::Anchor::Bottom, {200, 64}, {0, theme::kPadding}), "",
                                   theme::kFontTitle, engine::TextAnchor::MiddleCenter, theme::kTextGold);
    const engine::Ref<CustomTimer> count = &timer;
    auto& relay = notice.AddComponent<OnObjectEnableOrDisable>();
    relay.OnObjectEnable.AddListener([count] {
        if (CustomTimer* running = count.Get()) {
            running->AssignTimeInSeconds(kBreakCountFrom);
            running->ActiveTimer();
        }
    });
    relay.OnObjectDisable = CallOn(count, &CustomTimer::DactiveTimer);
}

} // namespace

void BuildGameplayAds(engine::Scene& scene, Corvane::GameCanvas& hud) {
    engine::GameObject& ads = scene.CreateObject("GameplayAds");
    auto& adBreak = ads.AddComponent<adCheck>();
    adBreak.work = true;
    // A root of its own that sorts over the HUD, so no panel hides it.
    GameObject& layer = CreateUiObject(scene, "Canvas_AdBreak", &ads.transform(), UiPlace::Fill());
    layer.AddComponent<engine::Canvas>().sortingOrder = kAdBreakSortingOrder;
    engine::Image& notice = CreatePanel(scene, "Panel_AdBreak", &layer.transform(), UiPlace::At(engine::Anchor::Center, kNoticeSize, kNoticeAboveCentre));
    CreateLabel(scene, "Text_AdBreak", &notice.transform(), UiPlace::TopStrip(96, theme::kPadding, theme::kPadding),
                "Ad coming up...", theme::kFontTitle, engine::TextAnchor::MiddleCenter);
    AddBreakCountdown(scene, notice.gameObject());
    notice.gameObject().SetActive(false);
    adBreak.panel = &notice.gameObject();
    // No break over a panel the player is busy in: the menus, the shop (and
    // inventory), a note, the seller's talk, the tool panel and the map.
    adBreak.checkPanel = {hud.Panel_Pause, hud.Panel_Settings, hud.Panel_Inventory, hud.Panel_Note,
                          hud.Panel_GameOver, hud.MapPanel};
    if (const auto* speech = scene.FindObjectOfType<Corvane::SpeechManager>(true))
        adBreak.checkPanel.push_back(speech->Panel_Speech);
    if (const auto* tools = scene.FindObjectOfType<Corvane::MechanicSelectionManager>(true))
        adBreak.checkPanel.push_back(tools->Panel_MechanicSelection);
    // Nor over the level's pause and success screens (its fail is the game over).
    const UI_Manager* screens = scene.FindObjectOfType<UI_Manager>(true);
    if (screens) adBreak.checkPanel.insert(adBreak.checkPanel.end(), {screens->PausePanal, screens->SuccessPanal});

    ads.AddComponent<RewardedLoadingAds>();
    ads.AddComponent<RewardedVideoAdz>();
    ads.AddComponent<ShowBannerAds>();

    RequestOn(hud.Panel_Pause, &ShowInterstitialAdsScipt::IsPauesAds);
    if (engine::GameObject* pause = hud.Panel_Pause.Get()) pause->AddComponent<ShowMediumRectangle>();
    RequestOn(hud.Panel_GameOver, &ShowInterstitialAdsScipt::IsLevelFailAds);
    // The cover of the reload after the last task.
    RequestOn(hud.Panel_Loading, &ShowInterstitialAdsScipt::IsGameOtherAds);
    if (screens) RequestOn(screens->SuccessPanal, &ShowInterstitialAdsScipt::IsLevelCompleteAds);
}
