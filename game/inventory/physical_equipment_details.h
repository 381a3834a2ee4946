#pragma once
// The record of a piece of equipment: on each kind the shop offers and on each
// placed copy, where it also holds that copy's wear and its slot in the
// built-object store.

#include <string>

#include "engine/component.h"
#include "game/core/enums.h"

namespace Corvane {

class PhysicalEquipmentDetails final : public engine::Behaviour {
public:
    int equipmentIndex = 0; // slot of this placed copy in the built-object store; 0 on a template
    int Health = 100;
    int TotalHealth = 100;
    std::string Name; // the kind; the stem of its stored keys, matched by exact equality
    EquipmentType equipmentType = EquipmentType::Decoration;
    int RepairingPrice = 0; // money for one repair by the player

    // Health back to its total, stored and saved at once (the caller relies on
    // it). The effects that mark a repair come with the inventory.
    void Fix();
    // Name, slot and "_Health", joined without separators.
    std::string HealthKey() const;
};

} // namespace Corvane
