/*
 * Fills one reward slot from its data and keeps the selection to one slot through the shared
 * selectedItem.
 */
#include "game/rewards/daily_reward_item.h"

#include <string>

namespace Ostrell {
namespace {

constexpr glm::vec4 kWhite = {1, 1, 1, 1};
constexpr glm::vec4 kGreen = {0, 1, 0, 1};

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void DailyRewardItem::SetData(const DailyRewardsWindow::RewardData& reward) {
    if (Icon) Icon->sprite = reward.icon;
    if (CountText) CountText->text = std::to_string(reward.count);
    day = reward.day;
    const int days = DailyRewardsWindow::GetDaysSinceSignUp();
    const bool claimed = DailyRewardsWindow::IsDailyRewardClaimed(day);
    const bool reached = days >= day;
    SetShown(GreenPanel, reached);
    SetShown(Glow, !claimed && selectedItem.Get() == this);
    // With 5 days since sign-up, an unclaimed day 3 is green; day 7, or day 3 once claimed, is
    // white.
    if (DayPanel) DayPanel->color = !reached || claimed ? kWhite : kGreen;
    SetShown(TickMark, claimed);
    // Each claimable slot takes the selection as it is filled, so the last one filled keeps it.
    if (reached && !claimed) SetSelected(true);
}

void DailyRewardItem::SetSelected(bool isTrue) {
    DailyRewardItem* previous = selectedItem.Get();
    // This inner call goes no deeper, because the previous slot is still selectedItem.
    if (previous && previous != this) previous->SetSelected(false);
    SetShown(Glow, isTrue);
    if (isTrue) selectedItem = this;
}

} // namespace Ostrell
