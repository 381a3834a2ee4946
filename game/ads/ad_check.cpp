#include "game/ads/ad_check.h"

#include <cmath>
#include <limits>

#include "engine/application.h"
#include "engine/objects.h"
#include "engine/time.h"
#include "game/ads/ads_manager.h"
#include "game/services/remote_configuration_setting.h"

namespace {

constexpr float kOfflineFirstBreak = 60;
constexpr float kOfflineNextBreak = 50;
constexpr float kNoticeSeconds = 2.2f;

bool Online() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

float GamePlayAdTime() {
    const RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.Get();
    return remote ? remote->GamePlayAdTime : 0;
}

// A break time of 0 or less, or not a number at all, means no break (an
// interstitial every 2.2 s otherwise).
bool HasBreakTime() {
    const float seconds = GamePlayAdTime();
    return std::isfinite(seconds) && seconds > 0;
}

// Seconds to the next break; infinite while online without a break time.
float NextBreak(float offlineSeconds) {
    if (!Online()) return offlineSeconds;
    return HasBreakTime() ? GamePlayAdTime() : std::numeric_limits<float>::infinity();
}

} // namespace

void adCheck::Awake() {
    mediation = engine::FindObjectOfType<Ads_Manager>();
    isAd = false;
    timer = NextBreak(kOfflineFirstBreak);
}

void adCheck::Update() {
    if (!work || isAd) return;
    if (std::isinf(timer)) {
        // No break yet: a later fetch may give a break time.
        timer = NextBreak(kOfflineNextBreak);
        if (std::isinf(timer)) return;
    }
    timer -= engine::Time::deltaTime();
    if (timer <= 0) {
        isAd = true;
        OnTimeComplete();
    }
}

bool adCheck::InterstitialSwitchedOn() const {
    const Ads_Manager* ads = mediation.Get();
    const RemoteConfigurationSetting* remote = ads ? ads->remoteSetting.Get() : nullptr;
    return remote && remote->AdInter;
}

void adCheck::OnTimeComplete() {
    if (!Online()) return; // the break stays due until AdCheck
    // A notice of an ad that cannot come is not shown: with the interstitial
    // off (no fetch yet among others) the countdown simply starts again.
    if (!InterstitialSwitchedOn() || !HasBreakTime()) {
        Reset();
        return;
    }
    StartRoutine(forAd());
}

void adCheck::AdCheck() {
    if (isAd) OnTimeComplete();
}

engine::Routine adCheck::forAd() {
    for (const engine::Ref<engine::GameObject>& blocking : checkPanel) {
        if (blocking && blocking->activeInHierarchy()) {
            Reset();
            co_return;
        }
    }
    co_await engine::NextFrame{};
    if (engine::GameObject* notice = panel.Get()) notice->SetActive(true);
    co_await engine::Wait{kNoticeSeconds};
    instertitialAd();
    Reset();
}

void adCheck::Reset() {
    isAd = false;
    timer = NextBreak(kOfflineNextBreak);
    if (engine::GameObject* notice = panel.Get()) notice->SetActive(false);
}

void adCheck::instertitialAd() {
    if (!Online()) return;
    if (Ads_Manager* ads = mediation.Get()) ads->ShowInterstitial();
}
