#pragma once
// Where an ad-backed prize-wheel spin reaches the prize wheel
// (SpinWheelController.ins with SpinFromRewarded), which arrives later. The
// wheel connects here when it is created; until then no spin is granted.

#include <functional>

void ConnectSpinWheelReward(std::function<void()> spinFromRewarded);
void DisconnectSpinWheelReward();
// False when no wheel answers.
bool GrantSpinWheelReward();
