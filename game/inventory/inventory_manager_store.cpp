// The built-object store: each placed decoration is one slot of its kind in
// the key-value store (position, rotation and scale; its health beside it),
// rebuilt under the shop area at the next start. Slots are only appended; a
// piece keeps its slot number in equipmentIndex, which finds the slot again.

#include <array>
#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/transform.h"
#include "game/core/stored_value.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/physical_equipment_details.h"

namespace Corvane {
namespace {

constexpr const char* kCountSuffix = "_Count";
constexpr std::array<const char*, 3> kPositionKeys = {"_PosX", "_PosY", "_PosZ"};
constexpr std::array<const char*, 3> kRotationKeys = {"_RotX", "_RotY", "_RotZ"};
constexpr std::array<const char*, 3> kScaleKeys = {"_ScaleX", "_ScaleY", "_ScaleZ"};
constexpr const char* kAddedToInventory = "Added to Inventory!";

std::string SlotKey(const std::string& kind, int slot, const char* suffix) {
    return kind + std::to_string(slot) + suffix;
}

// Far more pieces of one kind than the shop can hold; a stored count beyond
// it (or below -1, none) is read as the nearest sane value, so a damaged
// count can neither stall a start nor overflow the slot counter.
constexpr int kMaxSlots = 1000;

int HighestSlot(const std::string& kind) { return ReadStoredInt(kind + kCountSuffix, -1, -1, kMaxSlots - 1); }

void StoreVector(engine::Store& store, const std::string& kind, int slot, const std::array<const char*, 3>& keys,
                 glm::vec3 value) {
    for (int axis = 0; axis < 3; ++axis) store.SetFloat(SlotKey(kind, slot, keys[axis]), value[axis]);
}

// A NaN or infinite pose would take the piece, and physics with it, out of the world.
glm::vec3 ReadVector(const std::string& kind, int slot, const std::array<const char*, 3>& keys, glm::vec3 fallback) {
    glm::vec3 value;
    for (int axis = 0; axis < 3; ++axis) value[axis] = ReadStoredFiniteFloat(SlotKey(kind, slot, keys[axis]), fallback[axis]);
    return value;
}

// A slot holds a piece while its position is stored: clearing deletes the
// keys. A position axis of exactly 0 (a piece on the shop's centre line or
// floor) is a place like any other, not an empty slot.
bool Occupied(const std::string& kind, int slot, glm::vec3& position) {
    const engine::Store& store = engine::Prefs();
    for (const char* suffix : kPositionKeys)
        if (!store.HasKey(SlotKey(kind, slot, suffix))) return false;
    for (int axis = 0; axis < 3; ++axis) position[axis] = store.GetFloat(SlotKey(kind, slot, kPositionKeys[axis]), 0);
    return true;
}

void ClearSlot(engine::Store& store, const std::string& kind, int slot) {
    for (const auto* keys : {&kPositionKeys, &kRotationKeys, &kScaleKeys})
        for (const char* suffix : *keys) store.DeleteKey(SlotKey(kind, slot, suffix));
}

void SaveStore() {
    // A failed save is logged by the store, which keeps the change for the next save.
    static_cast<void>(engine::Prefs().Save());
}

} // namespace

int InventoryManager::FreeSlots(const std::string& name) { return kMaxSlots - 1 - HighestSlot(name); }

bool InventoryManager::SavetoSystem(engine::GameObject& newOne, EquipmentScript& equipment) {
    auto* details = newOne.GetComponent<PhysicalEquipmentDetails>();
    if (!details) engine::Log::Error("InventoryManager: the piece '" + newOne.name + "' has no PhysicalEquipmentDetails");
    const PhysicalEquipmentDetails* kind = equipment.EquipmentDetail.Get();
    const int highest = kind ? HighestSlot(kind->Name) : kMaxSlots - 1;
    if (!kind || highest >= kMaxSlots - 1) {
        engine::Log::Error(kind ? "InventoryManager: '" + kind->Name + "' has no slot left to store a piece in"
                                : "InventoryManager: a row without its kind cannot store a piece");
        // A copy of the template would say slot 0, and taking it back would clear that slot.
        if (details) details->equipmentIndex = PhysicalEquipmentDetails::kNoSlot;
        return false;
    }
    const std::string& name = kind->Name;
    const int slot = highest + 1;
    engine::Store& store = engine::Prefs();
    store.SetInt(name + kCountSuffix, slot);
    const engine::Transform& pose = newOne.transform();
    StoreVector(store, name, slot, kPositionKeys, pose.position());
    StoreVector(store, name, slot, kRotationKeys, pose.eulerAngles());
    StoreVector(store, name, slot, kScaleKeys, pose.localScale);
    if (details) details->equipmentIndex = slot;
    SaveStore();
    return true;
}

void InventoryManager::LoadBuiltObjects() {
    // Called at the economy manager's start, which may come before this manager's own.
    if (!rowsBuilt_) LoadAllObjects();
    if (!shop) {
        engine::Log::Error("InventoryManager: the shop area is missing, so no built piece is restored");
        return;
    }
    const engine::Transform& self = transform();
    for (const auto& entry : Inventories) {
        const EquipmentScript* row = entry.Get();
        const PhysicalEquipmentDetails* kind = row ? row->EquipmentDetail.Get() : nullptr;
        if (!kind || !row->EquipmentTemplate) continue;
        const std::string name = kind->Name;
        const int highest = HighestSlot(name);
        for (int slot = 0; slot <= highest && slot >= 0; ++slot) {
            glm::vec3 stored;
            if (!Occupied(name, slot, stored)) continue;
            const glm::vec3 position = ReadVector(name, slot, kPositionKeys, self.position());
            const glm::vec3 rotation = ReadVector(name, slot, kRotationKeys, self.eulerAngles());
            const glm::vec3 scale = ReadVector(name, slot, kScaleKeys, self.localScale);
            engine::GameObject& piece = row->EquipmentTemplate->Instantiate(
                position, engine::QuaternionFromEuler(rotation), &shop->transform());
            MakeBuilt(piece);
            piece.transform().localScale = scale;
            if (auto* details = piece.GetComponent<PhysicalEquipmentDetails>()) {
                details->equipmentIndex = slot;
                details->LoadProfile();
            }
            CurrentEquipmentList.emplace_back(&piece);
            if (slot == std::numeric_limits<int>::max()) break;
        }
    }
}

void InventoryManager::Recover(const std::string& name) {
    EquipmentScript* row = FindRow(name);
    if (!row) return;
    const int stock = EquipmentScript::StoredStock(name);
    row->CurrentInStorage = stock < std::numeric_limits<int>::max() ? stock + 1 : stock;
    EquipmentScript::StoreStock(name, row->CurrentInStorage);
    if (GameCanvas* hud = GameCanvas::Instance.Get()) hud->Show_Warning_Not(kAddedToInventory, true);
}

void InventoryManager::RemovefromSystem(engine::Transform& oldOne, const std::string& name) {
    // The piece is taken back whatever its kind: it no longer counts as placed.
    std::erase_if(CurrentEquipmentList, [&](const auto& piece) { return piece.Get() == &oldOne.gameObject(); });
    if (!FindRow(name)) return;
    // The piece knows its own slot; its position does not tell it from another
    // piece of the kind placed at the same spot.
    const auto* details = oldOne.GetComponent<PhysicalEquipmentDetails>();
    if (!details) {
        engine::Log::Error("InventoryManager: the piece '" + oldOne.gameObject().name +
                           "' has no PhysicalEquipmentDetails, so its slot stays stored");
        return;
    }
    const int slot = details->equipmentIndex;
    glm::vec3 stored;
    if (slot < 0 || slot > HighestSlot(name) || !Occupied(name, slot, stored)) return;
    ClearSlot(engine::Prefs(), name, slot);
    SaveStore();
}

} // namespace Corvane
