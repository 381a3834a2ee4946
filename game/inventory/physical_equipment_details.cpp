#include "game/inventory/physical_equipment_details.h"

#include <cstdint>
#include <limits>

#include "engine/prefs.h"
#include "engine/transform.h"
#include "game/inventory/inventory_manager.h"

namespace Corvane {
namespace {

void SaveStore() {
    // A failed save is logged by the store, which keeps the change for the next save.
    static_cast<void>(engine::Prefs().Save());
}

// Wear saturates instead of wrapping: an int overflow would be undefined.
int Worn(int health, int consumption) {
    const std::int64_t worn = static_cast<std::int64_t>(health) - consumption;
    if (worn < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (worn > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(worn);
}

} // namespace

std::string PhysicalEquipmentDetails::HealthKey() const {
    return Name + std::to_string(equipmentIndex) + "_Health";
}

void PhysicalEquipmentDetails::Fix() {
    Health = TotalHealth;
    StoreHealth();
    if (InventoryManager* inventory = InventoryManager::Instance.Get())
        inventory->CreateBuildParticle(transform().position());
    if (FaultParticle) FaultParticle->Stop();
}

void PhysicalEquipmentDetails::UseTheEquipment() {
    if (Consumption >= Health && FaultParticle && !FaultParticle->isPlaying()) FaultParticle->Play();
    Health = Worn(Health, Consumption);
    StoreHealth();
}

void PhysicalEquipmentDetails::StoreHealth() const {
    // Without a slot there is no health key of its own to write.
    if (equipmentIndex == kNoSlot) return;
    engine::Prefs().SetInt(HealthKey(), Health);
    SaveStore();
}

void PhysicalEquipmentDetails::LoadProfile() {
    Health = engine::Prefs().GetInt(HealthKey(), TotalHealth);
    if (!FaultParticle) return;
    if (Health <= 0) FaultParticle->Play();
    else FaultParticle->Stop();
}

} // namespace Corvane
