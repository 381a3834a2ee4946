/*
 * Copies one prize's sprite and count into whichever of the two views the scene set.
 */
#include "game/rewards/reward_item_component.h"

#include <string>

namespace Ostrell {

void RewardItemComponent::SetData(const SpinWheelController::RewardItem& reward) {
    if (Icon) Icon->sprite = reward.icon;
    if (CountText) CountText->text = std::to_string(reward.count);
}

} // namespace Ostrell
