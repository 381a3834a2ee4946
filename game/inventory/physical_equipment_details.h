#pragma once
// Wear of a piece of placed equipment, as the HUD prompt shows it.

#include "engine/component.h"

namespace Corvane {

class PhysicalEquipmentDetails final : public engine::Behaviour {
public:
    float Health = 100;
    float TotalHealth = 100;
};

} // namespace Corvane
