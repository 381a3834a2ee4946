#pragma once
// One slot of the daily rewards window: its picture and count, green once
// its day is reached, glowing while selected, ticked once claimed.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/daily_rewards_window.h"

namespace Ostrell {

class DailyRewardItem final : public engine::Behaviour {
public:
    // The selected slot of all windows; empty at first and once it is gone.
    static inline engine::Ref<DailyRewardItem> selectedItem;

    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> CountText;
    engine::Ref<engine::Image> DayPanel; // green while claimable, white otherwise
    engine::Ref<engine::GameObject> GreenPanel;
    engine::Ref<engine::GameObject> Glow;
    engine::Ref<engine::GameObject> TickMark;
    int day = 0;

    void SetData(const DailyRewardsWindow::RewardData& reward);
    int GetDay() const { return day; }
    void SetSelected(bool isTrue);
};

} // namespace Ostrell
