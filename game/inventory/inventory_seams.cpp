/*
 * Forwards inventory requests to callbacks held in one shared record. ConnectInventory replaces
 * that record whole and DisconnectInventory empties it, while the forwarders look it up afresh on
 * each call. Each tests its callback first, so a request made while nothing is connected does
 * nothing, or gives null for the lookup. IsBeingPlaced stands apart and asks the object itself.
 */
#include "game/inventory/inventory_seams.h"

#include <utility>

#include "game/inventory/object_placing.h"

namespace Corvane {
namespace {

// Empty functions until the inventory connects.
InventoryConnection& Connection() {
    // Constructed on the first call, so connecting during another file's static initialisation
    // still finds it ready.
    static InventoryConnection connection;
    return connection;
}

} // namespace

void ConnectInventory(InventoryConnection connection) { Connection() = std::move(connection); }

void DisconnectInventory() { Connection() = {}; }

PhysicalEquipmentDetails* FindInventoryEntry(const std::string& name) {
    const InventoryConnection& connection = Connection();
    return connection.findEntry ? connection.findEntry(name) : nullptr;
}

void RecoverIntoInventory(const std::string& name) {
    if (const InventoryConnection& connection = Connection(); connection.recover) connection.recover(name);
}

void RemoveFromInventorySystem(engine::Transform& equipment, const std::string& name) {
    if (const InventoryConnection& connection = Connection(); connection.removeFromSystem)
        connection.removeFromSystem(equipment, name);
}

namespace {

// Invoking an empty std::function throws std::bad_function_call, hence the test.
void Call(const std::function<void()>& operation) {
    if (operation) operation();
}

} // namespace

void LoadMyInventory() { Call(Connection().loadMyInventory); }

void LoadAllObjects() { Call(Connection().loadAllObjects); }

void CancelLocating() { Call(Connection().cancelLocating); }

void RestoreBuiltObjects() { Call(Connection().loadBuiltObjects); }

bool IsBeingPlaced(const engine::GameObject& object) { return object.GetComponent<ObjectPlacing>() != nullptr; }

} // namespace Corvane
