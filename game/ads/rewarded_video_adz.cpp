/*
 * Pays rewards in two steps: a request first passes Request, which checks for the manager and,
 * where asked, the network, and then calls the matching grant method. The grants look up their
 * target through its static reference at the moment of paying, so the router itself keeps no link
 * to an item, wheel or menu. The grant methods are public too, and calling one directly skips both
 * checks and the interstitial.
 */
#include "game/ads/rewarded_video_adz.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "game/ads/ads_manager.h"
#include "game/frontend/main_menu_handler.h"
#include "game/player/item_script.h"
#include "game/rewards/spin_wheel_controller.h"

namespace {

// Tells only that some network is reachable, not that an ad server answers.
bool Online() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

} // namespace

void RewardedVideoAdz::Start() {
    ins = this;
    // Looked up only here; while it is empty every request is refused, kind 0 included.
    mediation = engine::FindObjectOfType<Ads_Manager>();
}

bool RewardedVideoAdz::Request(bool needsOnline) {
    Ads_Manager* ads = mediation.Get();
    if (!ads) return false;
    if (needsOnline && !Online()) return false;
    ads->ShowInterstitial();
    return true;
}

void RewardedVideoAdz::ShowrewardedAD() {
    // The one request that passes offline: it needs the manager but not the network.
    if (Request(false)) Showrewarded();
}

void RewardedVideoAdz::SpinWheelReward() {
    if (Request(true)) SpinWheelRewardAd();
}

void RewardedVideoAdz::RewardClaim2x() {
    if (Request(true)) RewardAd2x();
}

void RewardedVideoAdz::freecoinEvent() {
    if (Request(true)) RewardfreecoinEvent();
}

// The targets belong to the active scene; a grant without one is logged and skipped.

void RewardedVideoAdz::Showrewarded() {
    if (Corvane::ItemScript* item = Corvane::ItemScript::instance.Get()) item->GetRewardNow();
    else engine::Log::Error("RewardedVideoAdz: no item to reward");
}

void RewardedVideoAdz::SpinWheelRewardAd() {
    if (Ostrell::SpinWheelController* wheel = Ostrell::SpinWheelController::ins.Get()) wheel->SpinFromRewarded();
    else engine::Log::Error("RewardedVideoAdz: no prize wheel to spin");
}

void RewardedVideoAdz::RewardAd2x() {
    if (MainMenuHandler* menu = MainMenuHandler::Instance.Get()) menu->rewadedad2XClaim();
    else engine::Log::Error("RewardedVideoAdz: no main menu to double the coins");
}

void RewardedVideoAdz::RewardfreecoinEvent() {
    if (MainMenuHandler* menu = MainMenuHandler::Instance.Get()) menu->freecoinEvent();
    else engine::Log::Error("RewardedVideoAdz: no main menu to pay the free coins");
}
