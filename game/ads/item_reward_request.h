#pragma once
// An item's request for its ad-backed reward (RewardedLoadingAds.ins with
// kind 0, which grants at once through ItemScript::instance->GetRewardNow).
// The rewarded-ad entry plugs in here in item_reward_request.cpp when it
// arrives; until then a request grants nothing.

namespace Corvane {

void RequestItemReward();

} // namespace Corvane
