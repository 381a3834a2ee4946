/*
 * Passes kind 0 to the last enabled entry, all within the call.
 */
#include "game/ads/item_reward_request.h"

#include "game/ads/rewarded_loading_ads.h"

namespace Corvane {

void RequestItemReward() {
    if (RewardedLoadingAds* entry = RewardedLoadingAds::ins.Get()) entry->setvalue(0);
}

} // namespace Corvane
