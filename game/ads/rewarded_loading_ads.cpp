/*
 * Turns a reward kind into a call on the router by way of the stored setting: setvalue writes it,
 * then updatepref reads it back and dispatches on it. The key keeps its value afterwards, so
 * another call to updatepref pays the same kind again.
 */
#include "game/ads/rewarded_loading_ads.h"

#include "engine/prefs.h"
#include "game/ads/rewarded_video_adz.h"
#include "game/hud/sound_manager.h"

namespace {

constexpr const char* kRewardKey = "Reward";
constexpr float kButtonVolume = 0.5f;

} // namespace

void RewardedLoadingAds::OnEnable() {
    ins = this;
    once = false; // the time scale is left as it was found
}

void RewardedLoadingAds::setvalue(int value) {
    engine::Prefs().SetInt(kRewardKey, value);
    updatepref();
    SoundManager& sound = SoundManager::Instance();
    sound.PlaySoundEffect(sound.ButtonSound, kButtonVolume);
}

void RewardedLoadingAds::updatepref() {
    // A key that was never written reads as 0, which is the item's reward and not "no reward".
    chkreward = engine::Prefs().GetInt(kRewardKey, 0);
    RewardedVideoAdz* router = RewardedVideoAdz::ins.Get();
    // Without a router the kind stays stored and unpaid, yet setvalue still plays the button
    // sound.
    if (!router) return;
    switch (chkreward) {
    case 0: router->ShowrewardedAD(); break;
    case 1: router->SpinWheelReward(); break;
    case 2: router->RewardClaim2x(); break;
    case 3: router->freecoinEvent(); break;
    default: break; // stored and then ignored
    }
}
