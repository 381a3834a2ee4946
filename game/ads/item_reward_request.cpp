#include "game/ads/item_reward_request.h"

namespace Corvane {

void RequestItemReward() {}

} // namespace Corvane
