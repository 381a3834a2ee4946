#pragma once
// The entry of ad-backed rewards: stores the reward kind under "Reward" and
// hands it to the reward router (RewardedVideoAdz). Kind 0 is an item's
// reward, 1 a prize-wheel spin, 2 the doubled menu coins, 3 free menu coins.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class RewardedLoadingAds final : public engine::Behaviour {
public:
    static inline engine::Ref<RewardedLoadingAds> ins; // the one last enabled
    engine::Ref<engine::Slider> SliderBar;  // read by nothing
    engine::Ref<engine::Text> loadingTxt;   // read by nothing
    float Loading_Time = 9;                 // read by nothing
    bool once = false;                      // read by nothing
    int chkreward = 0;

    void setvalue(int value);
    void updatepref();
    void rewardshowstart() {} // an entry point for scene events; does nothing

    void OnEnable() override;
};
