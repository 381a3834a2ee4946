#pragma once
// The inventory of the gameplay scene: the equipment catalogue with its rows
// in the seller's shop and the player's inventory, placing a piece taken out
// of the inventory, and the store of the built pieces. inventory_manager.cpp:
// the lifecycle and the lookups others use; inventory_manager_shop.cpp: the
// two views, buying and taking out; inventory_manager_placing.cpp: the
// hologram, locating and cancelling; inventory_manager_store.cpp: storing,
// restoring and taking back built pieces.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "game/core/enums.h"

class ChangeMaterialsPoster; // the poster boards stand outside the gameplay namespace

namespace Corvane {

class EquipmentScript;
class FoodDrinkConsume;
class ItemScript;
class ObjectPlacing;
class PhysicalEquipmentDetails;

class InventoryManager final : public engine::Behaviour {
public:
    // One template per kind, in shop order; each carries its PhysicalEquipmentDetails
    // and its ObjectPlacing on the root.
    std::vector<engine::PrefabRef> Equipments;
    std::vector<engine::Ref<EquipmentScript>> Inventories; // the rows, rebuilt by LoadAllObjects
    engine::PrefabRef EquipmentUITemplate;                  // a row, carrying an EquipmentScript
    engine::Ref<engine::GameObject> Container_Decoration;
    engine::Ref<engine::GameObject> Container_Poster;
    static inline engine::Ref<InventoryManager> Instance;
    int layermask = engine::LayerMask::kDefaultRaycastLayers; // what the placement rays hit
    engine::Ref<engine::GameObject> CreatedObject;            // the hologram being placed, or none
    engine::Ref<engine::GameObject> Panel_LocatingInfo;
    engine::Ref<EquipmentScript> currentEquipment; // the row whose piece is being placed
    engine::Ref<engine::GameObject> shop;          // the shop area; parent of placed decorations
    engine::PrefabRef buildParticle;               // the puff where a piece is built or repaired
    std::vector<engine::Ref<engine::GameObject>> CurrentEquipmentList; // placed and restored pieces
    InventoryMode inventoryMode = InventoryMode::SellerShopIsOpen;
    // The food and drink kinds (templates carrying an ItemScript and a FoodScript or DrinkScript).
    std::vector<engine::PrefabRef> FoodAndDrinks;
    std::vector<engine::Ref<FoodDrinkConsume>> Current_Owned_FoodDrinks_InGame; // filled by the tool panel
    engine::Ref<ObjectPlacing> currentPlacingScript;
    float HologramOffset = 10; // screen pixels the placement ray runs below the crosshair

    // The two views (inventory_manager_shop.cpp).
    void LoadAllObjects();
    void LoadMyInventory();
    void Buy(EquipmentScript& equipment);
    void Use(EquipmentScript& equipment);

    // Placing (inventory_manager_placing.cpp).
    void Click_Button_Locate();
    void Click_Button_Rotate();
    void CancelLocating();
    // The guide to child 3 of stage root 1 after a poster, only while it has a target.
    void target();

    // The built-object store (inventory_manager_store.cpp).
    // False when the piece could not be stored (its kind has no slot left):
    // the piece then claims no slot (PhysicalEquipmentDetails::kNoSlot).
    bool SavetoSystem(engine::GameObject& newOne, EquipmentScript& equipment);
    void LoadBuiltObjects();
    void Recover(const std::string& name);
    // A piece taken back: it leaves CurrentEquipmentList, and its own stored
    // slot (its equipmentIndex) is cleared; a piece at the same spot keeps its.
    void RemovefromSystem(engine::Transform& oldOne, const std::string& name);

    // How many more pieces of the kind the store can take.
    static int FreeSlots(const std::string& name);

    // The first row of that kind, or null.
    EquipmentScript* FindRow(const std::string& name) const;
    // The first food or drink of that name, or null.
    ItemScript* FindFoodOrDrink(const std::string& name) const;
    // A puff of buildParticle at the point; none without one.
    void CreateBuildParticle(glm::vec3 position) const;
    // The record on a template, or null (logged).
    static PhysicalEquipmentDetails* DetailsOf(const engine::PrefabRef& equipment);
    // Whether two kinds' stored keys would meet: the same name, or one name the
    // other followed by "_Count" or by a digit (a slot number).
    static bool NamesCollide(const std::string& a, const std::string& b);
    // The game's stored key (or family of keys) that a kind of this name
    // would share keys with, described; empty when there is none.
    static std::string GameKeyMet(const std::string& name);

    void Awake() override;
    void Start() override;
    void Update() override; // the placing frame
    void OnDestroy() override;

private:
    void RefuseCollidingNames();
    void PlacingFrame();
    // The board under the crosshair, or none (a warning names a wall without one).
    ::ChangeMaterialsPoster* BoardUnderCrosshair() const;
    void LocatePoster(engine::GameObject& hologram, ::ChangeMaterialsPoster& board);
    void LocateDecoration(engine::GameObject& hologram);
    // After either kind is located: the stock, the hand and the hologram forgotten.
    void FinishLocating(EquipmentScript* row);
    // The row of the piece being placed; found again by its kind when the rows were rebuilt meanwhile.
    EquipmentScript* PlacingRow() const;
    void DropHologram();
    void HideLocatingInfo();
    engine::Routine FreeHandAfter(float seconds);
    // Makes a restored or located piece a solid built piece on layer "Default".
    static void MakeBuilt(engine::GameObject& piece);

    bool rowsBuilt_ = false;  // by this manager's start, or earlier by a restore that needed them
    std::string placingKind_; // the kind of the hologram
};

} // namespace Corvane
