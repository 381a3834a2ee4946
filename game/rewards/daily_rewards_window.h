#pragma once
// The daily rewards window: one slot per day counted from the first start
// ("sign_up_time"); a reached slot can be claimed once ("reward_claimed_<day>")
// and pays its coins into the menu coins.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Ostrell {

class DailyRewardItem;

class DailyRewardsWindow final : public engine::Behaviour {
public:
    struct RewardData {
        engine::SpriteRef icon;
        int count = 0;
        int day = 0; // the entry at position i carries day i + 1
    };

    engine::Ref<engine::GameObject> ResultPanel; // optional; has the animation state "clip"
    engine::Ref<engine::Image> ResultIcon;
    engine::Ref<engine::Text> ResultCount;
    engine::Ref<engine::Button> ClaimButton;
    std::vector<RewardData> rewards;
    std::vector<engine::Ref<DailyRewardItem>> rewardItemComponents;

    void Awake() override;
    void OnDisable() override;

    void Init();
    void ApplyValues();
    // Whole days since sign-up plus 1 (day 1 on the first day; 0 or less when
    // the clock was moved back before it). An empty or unreadable sign-up
    // time is replaced by now.
    static int GetDaysSinceSignUp();
    static bool IsDailyRewardReadyToCollect(int day);
    static bool IsDailyRewardClaimed(int day);
    void RefreshClaimButton();
    void ClaimDailyReward(int day);
    // Forgets the claim of every day of `rewards` (the hub's reset).
    void DeleteClaims();
    void OnClickClaimButton();
    void ShowResult(int resultIndex);
    void Close();
    void OnClickCloseButton();
    void offpanel();

private:
    engine::Routine ResultRoutine(int resultIndex);
};

} // namespace Ostrell
