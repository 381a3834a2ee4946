#pragma once
// An item's request for its ad-backed reward: kind 0 through the scene's
// rewarded-ad entry (RewardedLoadingAds::ins), which grants at once through
// ItemScript::instance->GetRewardNow. Without an entry in the scene nothing
// is granted (a scene without ads).

namespace Corvane {

void RequestItemReward();

} // namespace Corvane
