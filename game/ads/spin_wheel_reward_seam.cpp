/*
 * Holds a single callback for the wheel's spin: connecting again replaces it, and disconnecting
 * empties it, so later grants return false.
 */
#include "game/ads/spin_wheel_reward_seam.h"

#include <utility>

namespace {

std::function<void()>& Spin() {
    static std::function<void()> spin;
    return spin;
}

} // namespace

void ConnectSpinWheelReward(std::function<void()> spinFromRewarded) { Spin() = std::move(spinFromRewarded); }
void DisconnectSpinWheelReward() { Spin() = nullptr; }

bool GrantSpinWheelReward() {
    if (!Spin()) return false;
    Spin()();
    return true;
}
