#pragma once
// The reward router: each request asks for an interstitial and pays its
// reward in the same step, whether or not the interstitial shows. The spin,
// the double claim and the free coins need the device online.

#include "engine/component.h"
#include "engine/ref.h"

class Ads_Manager;

class RewardedVideoAdz final : public engine::Behaviour {
public:
    static inline engine::Ref<RewardedVideoAdz> ins; // set when it starts
    engine::Ref<Ads_Manager> mediation;              // found when it starts

    void ShowrewardedAD();
    void SpinWheelReward();
    void RewardClaim2x();
    void freecoinEvent();

    void Showrewarded();
    void SpinWheelRewardAd();
    void RewardAd2x();
    void RewardfreecoinEvent();

    void Start() override;

private:
    // The interstitial is asked for; false when there is no manager to ask,
    // or when `needsOnline` and the device is offline.
    bool Request(bool needsOnline);
};
