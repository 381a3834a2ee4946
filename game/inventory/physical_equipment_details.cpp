#include "game/inventory/physical_equipment_details.h"

#include "engine/prefs.h"

namespace Corvane {

std::string PhysicalEquipmentDetails::HealthKey() const {
    return Name + std::to_string(equipmentIndex) + "_Health";
}

void PhysicalEquipmentDetails::Fix() {
    Health = TotalHealth;
    engine::Store& store = engine::Prefs();
    store.SetInt(HealthKey(), Health);
    // A failed save is logged by the store, which keeps the change for the next save.
    static_cast<void>(store.Save());
}

} // namespace Corvane
