#pragma once
// Where the player's look-at loop, the HUD and the economy manager reach the
// scene's inventory (InventoryManager), which connects here when it is created
// and disconnects when it goes. Without one, no entry is found, nothing goes
// back into storage, nothing is restored and the panel lists stay as they are.

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/transform.h"

namespace Corvane {

class PhysicalEquipmentDetails;

struct InventoryConnection {
    // The equipment record of the first entry of `Inventories` with this Name, or null.
    std::function<PhysicalEquipmentDetails*(const std::string& name)> findEntry;
    // `Recover`: one of the kind back into storage.
    std::function<void(const std::string& name)> recover;
    // `RemovefromSystem`: the copy leaves the list of placed equipment and its stored slot is deleted.
    std::function<void(engine::Transform& equipment, const std::string& name)> removeFromSystem;
    // `LoadMyInventory`: the inventory panel lists the player's stock.
    std::function<void()> loadMyInventory;
    // `LoadAllObjects`: the panel lists the seller's goods.
    std::function<void()> loadAllObjects;
    // `CancelLocating`: the piece being placed is dropped and the mode goes back to Free.
    std::function<void()> cancelLocating;
    // `LoadBuiltObjects`: the stored built pieces stand in the world again.
    std::function<void()> loadBuiltObjects;
};

// The inventory connects itself when it is created and disconnects when it goes.
void ConnectInventory(InventoryConnection connection);
void DisconnectInventory();

PhysicalEquipmentDetails* FindInventoryEntry(const std::string& name);
void RecoverIntoInventory(const std::string& name);
void RemoveFromInventorySystem(engine::Transform& equipment, const std::string& name);
void LoadMyInventory();
void LoadAllObjects();
void CancelLocating();
void RestoreBuiltObjects();

// Whether the object still carries the placement component, that is, is being placed.
bool IsBeingPlaced(const engine::GameObject& object);

} // namespace Corvane
