/*
 * Opens and closes the tool panel, turns a button's number into a hand switch and rebuilds the
 * food-and-drink list. The toggle reads AdvancedGameManager's CurrentMode to decide between
 * opening and closing, and sets it to match. Opening stops the player and the look, and Close
 * undoes both; on PC each also switches the cursor. Toggles and button clicks return early under
 * the pause menu, while the list rebuild does not check for it.
 */
#include "game/player/mechanic_selection_manager.h"

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/prefab.h"
#include "engine/prefs.h"
#include "engine/ui/outline.h"
#include "game/core/scene_field.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/drink_script.h"
#include "game/inventory/food_drink_consume.h"
#include "game/inventory/food_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"

namespace Corvane {
namespace {

// The tool panel may stay on screen under the pause menu; its buttons wait.
bool PauseMenuUp() {
    const GameCanvas* hud = GameCanvas::Instance.Get();
    return hud && hud->PauseMenuOpen();
}

void EnableLook(bool enabled) {
    if (CameraScript* look = CameraScript::Instance.Get()) look->SetEnabled(enabled);
}

// False without a manager, so the cursor is then left as it is.
bool UnderPc(const AdvancedGameManager* manager) {
    return manager && manager->controllerType == ControllerType::PC;
}

void SwitchHand(Hand_Type hand) {
    if (FPSHandRotator* hands = FPSHandRotator::Instance.Get()) hands->Switch_Hand(hand);
    else engine::Log::Error("MechanicSelectionManager: no FPSHandRotator to switch to another tool");
}

// The pointer to member lets one helper hide whichever tutorial hand a case names; an unset one is
// skipped.
void HideTutorialHand(engine::Ref<engine::GameObject> GameCanvas::*pointer) {
    GameCanvas* hud = GameCanvas::Instance.Get();
    if (hud && hud->*pointer) (hud->*pointer)->SetActive(false);
}

} // namespace

void MechanicSelectionManager::Awake() { Instance = this; }

void MechanicSelectionManager::OnDestroy() {
    // The next scene's panel may already have taken over.
    if (Instance.Get() == this) Instance.Reset();
}

void MechanicSelectionManager::Toogle_Panel_MechanicSelection(std::optional<bool> Forceclose) {
    if (PauseMenuUp()) return;
    // Runs ahead of the branches, so the list is refreshed even by a call that leaves the panel as
    // it is.
    Update_FoodDrinkList();
    AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (Forceclose) {
        if (*Forceclose && Panel_MechanicSelection && Panel_MechanicSelection->activeSelf()) Close();
    } else if (manager && manager->CurrentMode == Mode::InMechanicSelecting) {
        Close();
        manager->CurrentMode = Mode::Free;
    } else {
        if (InventoryManager* inventory = InventoryManager::Instance.Get()) inventory->CancelLocating();
        ShowField(Panel_MechanicSelection, true, "MechanicSelectionManager", "Panel_MechanicSelection");
        if (HeroPlayerScript* hero = HeroPlayerScript::Instance.Get()) hero->DeactivatePlayer();
        if (manager) manager->CurrentMode = Mode::InMechanicSelecting;
        EnableLook(false);
        if (UnderPc(manager)) {
            engine::Cursor::SetLockState(engine::CursorLockMode::Confined);
            engine::Cursor::SetVisible(true);
        }
    }
    OutlinesOff();
}

void MechanicSelectionManager::Toogle_Panel_MechanicSelectionForSure() {
    if (PauseMenuUp()) return;
    Close();
    OutlinesOff();
}

void MechanicSelectionManager::Close() {
    if (Panel_MechanicSelection) Panel_MechanicSelection->SetActive(false);
    GameCanvas* hud = GameCanvas::Instance.Get();
    // A build choice swaps the panel for the inventory, so closing has to cover both.
    if (hud && hud->Panel_Inventory) hud->Panel_Inventory->SetActive(false);
    if (HeroPlayerScript* hero = HeroPlayerScript::Instance.Get()) hero->ActivatePlayer();
    EnableLook(true);
    if (UnderPc(AdvancedGameManager::Instance.Get())) {
        engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
        engine::Cursor::SetVisible(false);
    }
}

void MechanicSelectionManager::OutlinesOff() {
    for (const engine::Ref<engine::GameObject>* button : {&Button_Free, &Button_Build, &Button_Fix, &Button_Clean}) {
        if (!*button) continue;
        if (auto* outline = (*button)->GetComponent<engine::Outline>()) outline->SetEnabled(false);
    }
}

// The button's number picks the hand: 1 free, 2 build, 3 repair, 4 clean; other values do nothing.
void MechanicSelectionManager::Click_Select_Mechanic(int i) {
    if (PauseMenuUp()) return;
    switch (i) {
    case 1:
        SwitchHand(Hand_Type::Free);
        // Closes the panel only while CurrentMode is InMechanicSelecting, which opening it has
        // set; in another mode the same call would open it.
        Toogle_Panel_MechanicSelection();
        break;
    case 2: {
        SwitchHand(Hand_Type::Build);
        // Hides just the panel instead of calling Close, which would wake the player, lock the
        // cursor on PC and hide the inventory panel while a piece still has to be picked.
        if (Panel_MechanicSelection) Panel_MechanicSelection->SetActive(false);
        if (GameCanvas* hud = GameCanvas::Instance.Get()) hud->Show_Inventory();
        HideTutorialHand(&GameCanvas::handPosterImageForBuild);
        break;
    }
    case 3:
        SwitchHand(Hand_Type::Repair);
        Toogle_Panel_MechanicSelection();
        break;
    case 4:
        SwitchHand(Hand_Type::Clean);
        Toogle_Panel_MechanicSelection();
        HideTutorialHand(&GameCanvas::CleanMachineHand);
        break;
    default: break;
    }
}

// With hunger and thirst both off it returns before the container is touched, so rows already
// there stay.
void MechanicSelectionManager::Update_FoodDrinkList() {
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (!manager || (!manager->HungrinessActive && !manager->ThirstActive)) return;
    GameCanvas* hud = GameCanvas::Instance.Get();
    if (!hud || !hud->Container_FoodDrink || !hud->Item_FoodDrink) {
        engine::Log::Error("MechanicSelectionManager: the HUD has no food-and-drink list to rebuild");
        return;
    }
    engine::Transform& container = hud->Container_FoodDrink->transform();
    // Old rows go first, so repeated rebuilds do not stack duplicates.
    for (engine::Transform* row : container.children()) engine::Destroy(row->gameObject());

    const InventoryManager* inventory = InventoryManager::Instance.Get();
    // Checked after the clearing, so without an inventory the old rows go and none replace them.
    if (!inventory) return;
    for (const engine::PrefabRef& kind : inventory->FoodAndDrinks) {
        if (!kind) continue;
        const engine::GameObject& entry = kind->reference();
        const auto* item = entry.GetComponent<ItemScript>();
        if (!item) continue;
        // The stock is stored under a key made from the item's Name; a missing key reads as 0 and
        // gets no row. A stock of 3 makes one row that carries the count 3.
        const int count = engine::Prefs().GetInt(FoodDrinkConsume::StockKey(item->Name), 0);
        if (count <= 0) continue;
        // The container's layout places the rows.
        engine::GameObject& row = hud->Item_FoodDrink->Instantiate(&container);
        auto* consume = row.GetComponent<FoodDrinkConsume>();
        if (!consume) continue; // keeps the template's contents
        // An entry with both scripts counts as food; one with neither leaves the row as the
        // template made it.
        if (const auto* food = entry.GetComponent<FoodScript>()) consume->Assign(food->Sprite, item->Name, count);
        else if (const auto* drink = entry.GetComponent<DrinkScript>()) consume->Assign(drink->Sprite, item->Name, count);
    }
}

} // namespace Corvane
