/*
 * Keeps the scene's inventory reachable through Instance, thins out its catalogue and answers
 * lookups by kind name. Awake publishes the instance and filters Equipments; the rows are built
 * from that filtered list afterwards, by Start or by an earlier restore. The filter compares names
 * because stock and built pieces are stored under keys that begin with the kind's name, so two
 * related names could write the same key. Lookups walk their lists in order and return the first
 * match or null.
 */
#include "game/inventory/inventory_manager.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "game/core/stored_key_constants.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/player/item_script.h"

namespace Corvane {
namespace {

// The size test demands a strictly longer name, so the rest is never empty and front() has a
// character to read. The cast is needed because isdigit is undefined for negative char values.
bool Extends(const std::string& longer, const std::string& stem) {
    if (longer.size() <= stem.size() || longer.compare(0, stem.size(), stem) != 0) return false;
    const std::string_view rest = std::string_view(longer).substr(stem.size());
    return rest == "_Count" || std::isdigit(static_cast<unsigned char>(rest.front()));
}

} // namespace

// Checks exact keys first, then the families, and returns at the first match. The text only fills
// the warning in RefuseCollidingNames, which otherwise tests just whether it is empty.
std::string InventoryManager::GameKeyMet(const std::string& name) {
    for (std::string_view key : StoredKeyConstants::kNamedKeys)
        if (NamesCollide(name, std::string(key))) return "'" + std::string(key) + "'";
    for (std::string_view stem : StoredKeyConstants::kNumberedKeyStems)
        if (NamesCollide(name, std::string(stem))) return "'" + std::string(stem) + "' followed by a number";
    for (std::string_view stem : StoredKeyConstants::kNamedKeyStems)
        if (name.starts_with(stem)) return "'" + std::string(stem) + "' followed by a name";
    for (std::string_view ending : StoredKeyConstants::kKeyEndings)
        if (name.ends_with(ending)) return "ending in '" + std::string(ending) + "'";
    return {};
}

// Extends looks one way, so both orders are tried. Example: slot 12 of "Lamp" and slot 2 of
// "Lamp1" would both write "Lamp12_PosX"; Extends("Lamp1", "Lamp") finds the rest "1" and reports
// the clash.
bool InventoryManager::NamesCollide(const std::string& a, const std::string& b) {
    return a == b || Extends(a, b) || Extends(b, a);
}

// Every stored key of a kind starts with its name: a kind whose keys would
// overwrite the game's other keys or an earlier kind's is left out of the
// catalogue, whole.
void InventoryManager::RefuseCollidingNames() {
    std::vector<engine::PrefabRef> accepted;
    for (const engine::PrefabRef& equipment : Equipments) {
        const PhysicalEquipmentDetails* details = DetailsOf(equipment);
        if (!details) {
            accepted.push_back(equipment); // no kind at all; the rows skip it
            continue;
        }
        if (details->Name.empty()) {
            engine::Log::Error("InventoryManager: an equipment kind without a name is left out of the shop");
            continue;
        }
        if (const std::string key = GameKeyMet(details->Name); !key.empty()) {
            engine::Log::Warning("InventoryManager: the equipment kind '" + details->Name + "' is left out of the shop: " +
                                 "its stored keys would meet the game's key " + key);
            continue;
        }
        // Compares with accepted kinds only, so the earlier one in shop order stays and a refused
        // kind blocks nobody. The match requires details, which is why the message below can
        // dereference DetailsOf(*clash).
        const auto clash = std::find_if(accepted.begin(), accepted.end(), [&](const engine::PrefabRef& earlier) {
            const PhysicalEquipmentDetails* other = DetailsOf(earlier);
            return other && NamesCollide(other->Name, details->Name);
        });
        if (clash != accepted.end()) {
            engine::Log::Error("InventoryManager: the equipment kind '" + details->Name + "' is left out of the shop: " +
                               "its stored keys would meet those of '" + DetailsOf(*clash)->Name + "'");
            continue;
        }
        accepted.push_back(equipment);
    }
    Equipments = std::move(accepted);
}

void InventoryManager::Awake() {
    Instance = this;
    CurrentEquipmentList.clear();
    // Must come before LoadAllObjects, which makes a row for each remaining kind that has details
    // and a container.
    RefuseCollidingNames();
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
    // glm::quat takes w first, so this is the identity: the puff appears unrotated.
    buildParticle->Instantiate(position, glm::quat(1, 0, 0, 0));
}

} // namespace Corvane
