#include "game/inventory/inventory_manager.h"

#include "engine/log.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/player/item_script.h"

namespace Corvane {

void InventoryManager::Awake() {
    Instance = this;
    CurrentEquipmentList.clear();
}

void InventoryManager::Start() {
    // A restore at the economy manager's start may have needed the rows first.
    if (!rowsBuilt_) LoadAllObjects();
}

void InventoryManager::OnDestroy() {
    // The next scene's inventory may already have taken over.
    if (Instance.Get() != this) return;
    Instance.Reset();
}

EquipmentScript* InventoryManager::FindRow(const std::string& name) const {
    for (const auto& entry : Inventories) {
        EquipmentScript* row = entry.Get();
        if (row && row->EquipmentDetail && row->EquipmentDetail->Name == name) return row;
    }
    return nullptr;
}

ItemScript* InventoryManager::FindFoodOrDrink(const std::string& name) const {
    for (const engine::PrefabRef& kind : FoodAndDrinks) {
        if (!kind) continue;
        auto* item = kind->reference().GetComponent<ItemScript>();
        if (item && item->Name == name) return item;
    }
    return nullptr;
}

PhysicalEquipmentDetails* InventoryManager::DetailsOf(const engine::PrefabRef& equipment) {
    if (!equipment) {
        engine::Log::Error("InventoryManager: an equipment template is missing");
        return nullptr;
    }
    auto* details = equipment->reference().GetComponent<PhysicalEquipmentDetails>();
    if (!details)
        engine::Log::Error("InventoryManager: the template '" + equipment->name() +
                           "' has no PhysicalEquipmentDetails");
    return details;
}

void InventoryManager::CreateBuildParticle(glm::vec3 position) const {
    if (!buildParticle) return;
    buildParticle->Instantiate(position, glm::quat(1, 0, 0, 0));
}

} // namespace Corvane
