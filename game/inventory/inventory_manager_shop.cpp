// The two views of the rows, buying a piece and taking one out for placing.

#include <algorithm>
#include <limits>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/physics/layer_mask.h"
#include "engine/transform.h"
#include "game/core/enums.h"
#include "game/core/scene_field.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/object_placing.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/fps_hand_rotator.h"

namespace Corvane {
namespace {

// The notices as players know them.
constexpr const char* kInsufficientExperience = "Insufficent Experience!";
constexpr const char* kInsufficientMoney = "Insufficent Money!";
constexpr const char* kAddedToInventory = "Added to Inventory!";
constexpr const char* kNoRoomLeft = "No Room Left!";

// Without a HUD the text is dropped silently; the caller's refusal or purchase stands either way.
void Notice(const std::string& text, bool positive) {
    if (GameCanvas* hud = GameCanvas::Instance.Get()) hud->Show_Warning_Not(text, positive);
}

void DestroyChildren(const engine::Ref<engine::GameObject>& container) {
    if (!container) return;
    for (engine::Transform* child : container->transform().children()) engine::Destroy(child->gameObject());
}

// Stays at the largest int, since adding one there would be signed overflow.
int OneMore(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

// Every decoration in stock is one more slot in the built-object store; posters take none.
bool RoomForAnother(const PhysicalEquipmentDetails& kind, int inStock) {
    // Pieces in stock have no slot yet but will need one. Example: with highest slot 997,
    // FreeSlots gives 999 - 997 = 2; a stock of 1 passes (2 > 1), a stock of 2 does not. A
    // negative stock counts as 0.
    return kind.equipmentType == EquipmentType::Poster || InventoryManager::FreeSlots(kind.Name) > std::max(inStock, 0);
}

} // namespace

// Rebuilds the rows from Equipments in catalogue order. The flag is set before anything can fail,
// so Start does not try again after a missing template. A rebuild can happen while a piece is
// being placed; PlacingRow then finds the new row by placingKind_.
void InventoryManager::LoadAllObjects() {
    rowsBuilt_ = true;
    inventoryMode = InventoryMode::SellerShopIsOpen;
    Inventories.clear();
    DestroyChildren(Container_Decoration);
    DestroyChildren(Container_Poster);
    if (!EquipmentUITemplate) {
        engine::Log::Error("InventoryManager: EquipmentUITemplate is missing, so the shop lists nothing");
        return;
    }
    for (const engine::PrefabRef& equipment : Equipments) {
        const PhysicalEquipmentDetails* details = DetailsOf(equipment);
        if (!details) continue;
        const bool poster = details->equipmentType == EquipmentType::Poster;
        const engine::Ref<engine::GameObject>& container = poster ? Container_Poster : Container_Decoration;
        if (!container) {
            engine::Log::Error(std::string("InventoryManager: ") + (poster ? "Container_Poster" : "Container_Decoration") +
                               " is missing, so '" + details->Name + "' gets no row");
            continue;
        }
        engine::GameObject& copy = EquipmentUITemplate->Instantiate(&container->transform());
        auto* row = copy.GetComponent<EquipmentScript>();
        if (!row) {
            engine::Log::Error("InventoryManager: EquipmentUITemplate carries no EquipmentScript");
            engine::Destroy(copy);
            // Every row comes from the same template, so the next kind would fail alike; the loop
            // ends here instead of skipping one.
            return;
        }
        row->AssignDetails(equipment);
        Inventories.emplace_back(row);
    }
}

// Reuses the existing rows instead of building new ones. Stock is read again from the store
// because Buy updates only the row it was given, and another row of that kind would show an old
// count.
void InventoryManager::LoadMyInventory() {
    inventoryMode = InventoryMode::PlayerInventoryIsOpen;
    for (const auto& entry : Inventories) {
        EquipmentScript* row = entry.Get();
        if (!row || !row->EquipmentDetail) continue;
        row->CurrentInStorage = EquipmentScript::StoredStock(row->EquipmentDetail->Name);
        row->RefreshInventoryView();
    }
}

// Checks experience, then money, then room, and shows only the first refusal. Nothing is spent or
// stored until all three pass.
void InventoryManager::Buy(EquipmentScript& equipment) {
    if (GameCanvas* hud = GameCanvas::Instance.Get()) hud->Hide_Warning();
    AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    const PhysicalEquipmentDetails* details = equipment.EquipmentDetail.Get();
    if (!manager || !details) {
        engine::Log::Error(!manager ? "InventoryManager: no AdvancedGameManager to pay a purchase"
                                    : "InventoryManager: a row without its kind cannot be bought");
        return;
    }
    // Has to run before the comparisons below, which read playerValues.
    manager->UpdatePlayerValues();
    if (manager->playerValues.Experience < details->RequiredExperience) return Notice(kInsufficientExperience, false);
    // Strictly less, so a player with exactly the price can buy: 50 money pays for a price of 50
    // and leaves 0.
    if (manager->playerValues.Money < details->Price) return Notice(kInsufficientMoney, false);
    // From the store, not the row: another row of the same kind may have changed it.
    const int stock = EquipmentScript::StoredStock(details->Name);
    if (!RoomForAnother(*details, stock)) return Notice(kNoRoomLeft, false);
    manager->Spend(details->Price);
    equipment.CurrentInStorage = OneMore(stock);
    EquipmentScript::StoreStock(details->Name, equipment.CurrentInStorage);
    Notice(kAddedToInventory, true);
}

// Puts a hologram of the row's kind into the player's hands. The stock is not lowered here but in
// FinishLocating, so CancelLocating has nothing to give back. The room check passes 0 because this
// piece is already bought and needs just one free slot: highest slot 998 leaves 1 and passes, 999
// leaves 0 and is refused.
void InventoryManager::Use(EquipmentScript& equipment) {
    if (equipment.CurrentInStorage <= 0) return;
    const PhysicalEquipmentDetails* details = equipment.EquipmentDetail.Get();
    if (!details || !equipment.EquipmentTemplate) {
        engine::Log::Error("InventoryManager: a row without its kind cannot be placed");
        return;
    }
    // A piece located without a slot would be gone at the next start.
    if (!RoomForAnother(*details, 0)) return Notice(kNoRoomLeft, false);
    // A hologram left from before would stand in the world for good.
    DropHologram();
    if (FPSHandRotator* hands = FPSHandRotator::Instance.Get()) hands->Switch_Hand(Hand_Type::Build);

    engine::GameObject& hologram = equipment.EquipmentTemplate->Instantiate();
    // Lasts only while placing: MakeBuilt moves a located decoration to layer "Default".
    hologram.layer = engine::LayerMask::NameToLayer("Hologram");
    CreatedObject = &hologram;
    // Click_Button_Locate returns at once when this is empty, so such a hologram can only be
    // cancelled or replaced.
    currentPlacingScript = hologram.GetComponent<ObjectPlacing>();
    if (!currentPlacingScript)
        engine::Log::Error("InventoryManager: the template of '" + details->Name +
                           "' has no ObjectPlacing, so it can never be located");
    currentEquipment = &equipment;
    // Kept beside the row reference because LoadAllObjects destroys the rows; the name still leads
    // PlacingRow to the rebuilt one, whose stock must go down.
    placingKind_ = details->Name;

    ShowField(Panel_LocatingInfo, true, "InventoryManager", "Panel_LocatingInfo");
    if (GameCanvas* hud = GameCanvas::Instance.Get()) hud->Hide_Panel_SellerShop();
    // After the panel closed, which set the mode to Free.
    if (AdvancedGameManager* manager = AdvancedGameManager::Instance.Get()) manager->CurrentMode = Mode::InInventoryLocating;
}

} // namespace Corvane
