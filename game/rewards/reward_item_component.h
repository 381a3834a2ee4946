#pragma once
// One segment's prize on the wheel: its picture and count.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/spin_wheel_controller.h"

namespace Ostrell {

class RewardItemComponent final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> CountText;

    void SetData(const SpinWheelController::RewardItem& reward);
};

} // namespace Ostrell
