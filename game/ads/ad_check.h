#pragma once
// The gameplay ad break: counts down from the remote GamePlayAdTime, then
// shows its notice and, 2.2 s later, asks for an interstitial, unless one of
// the blocking panels is open. Counts only while `work` is on.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"

class Ads_Manager;

class adCheck final : public engine::Behaviour {
public:
    engine::Ref<Ads_Manager> mediation; // found when created
    engine::Ref<engine::GameObject> panel;
    std::vector<engine::Ref<engine::GameObject>> checkPanel;
    float timeInterval = 0; // read by nothing
    float timer = 0;
    bool isAd = false;
    bool work = false;

    void OnTimeComplete();
    void AdCheck(); // an entry point for scene events
    engine::Routine forAd();
    void Reset();
    void instertitialAd();

    void Awake() override;
    void Update() override;

private:
    // The interstitial the break leads to can be asked for at all.
    bool InterstitialSwitchedOn() const;
};
