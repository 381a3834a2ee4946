/*
 * Fills one equipment row from its kind's record and passes a press on to the inventory manager.
 * The manager's open view decides both what the row shows and whether a press uses or buys. The
 * stock lives in the store under the kind's name, and CurrentInStorage is a copy that Activate
 * reads anew on each Refresh. After a purchase attempt the guide may be aimed at a point of the
 * active stage.
 */
#include "game/inventory/equipment_script.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/inventory_manager.h"
#include "game/player/game_manager.h"
#include "game/tasks/guide_target.h"

namespace Corvane {
namespace {

constexpr std::size_t kShopStage = 1;
constexpr std::size_t kBuildStage = 5;
constexpr std::size_t kPurchaseGuidePoint = 2;

// Does nothing while there is no guide target. A missing registry is logged, but a stage without
// the asked point leaves the guide where it was.
void AimGuideAt(std::size_t stage, std::size_t point) {
    if (!HasGuideTarget()) return;
    const GameManager* stages = GameManager::Instance.Get();
    if (!stages) {
        engine::Log::Error("EquipmentScript: the stage registry is missing");
        return;
    }
    if (engine::Transform* target = stages->StagePoint(stage, point)) AimGuideTarget(*target);
}

bool StageActive(std::size_t index) {
    const GameManager* stages = GameManager::Instance.Get();
    return stages && stages->IsStageActive(index);
}

// Without an inventory manager this is false, so rows fall back to the shop view.
bool InventoryViewOpen() {
    const InventoryManager* inventory = InventoryManager::Instance.Get();
    return inventory && inventory->inventoryMode == InventoryMode::PlayerInventoryIsOpen;
}

template <class T>
void SetShown(const engine::Ref<T>& widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

} // namespace

int EquipmentScript::StoredStock(const std::string& kindName) { return engine::Prefs().GetInt(kindName, 0); }

void EquipmentScript::StoreStock(const std::string& kindName, int count) {
    engine::Store& store = engine::Prefs();
    store.SetInt(kindName, count);
    // A failed save is logged by the store, which keeps the change for the next save.
    static_cast<void>(store.Save());
}

void EquipmentScript::Interact() {
    // The inventory panel may stay on screen under the pause menu; its rows wait.
    if (const GameCanvas* hud = GameCanvas::Instance.Get(); hud && hud->PauseMenuOpen()) return;
    InventoryManager* inventory = InventoryManager::Instance.Get();
    if (!inventory) {
        engine::Log::Error("EquipmentScript: no InventoryManager to buy from or take out of");
        return;
    }
    // Use ends the press here, so the guide is re-aimed only on the buying path.
    if (inventory->inventoryMode == InventoryMode::PlayerInventoryIsOpen) return inventory->Use(*this);
    inventory->Buy(*this);
    // Whatever the purchase gave.
    if (StageActive(kShopStage)) target();
    // Checked second, so when both stages are active the build stage's point is the one the guide
    // ends on.
    if (StageActive(kBuildStage)) buildtarget();
}

void EquipmentScript::AssignDetails(const engine::PrefabRef& details) {
    EquipmentTemplate = details;
    // The record must be set before Refresh, which returns at once without one and would leave the
    // row's old texts standing.
    EquipmentDetail = InventoryManager::DetailsOf(details);
    Refresh();
}

void EquipmentScript::OnEnable() { Refresh(); }

// Only ever shows the row, never hides it; a row whose stock is gone is hidden by
// RefreshInventoryView.
void EquipmentScript::Activate() {
    const PhysicalEquipmentDetails* details = EquipmentDetail.Get();
    if (!details) return;
    CurrentInStorage = StoredStock(details->Name);
    if (CurrentInStorage > 0) gameObject().SetActive(true);
}

void EquipmentScript::Refresh() {
    const PhysicalEquipmentDetails* details = EquipmentDetail.Get();
    if (!details) return;
    // Runs before the view is chosen because RefreshInventoryView relies on CurrentInStorage being
    // up to date.
    Activate();
    if (InventoryViewOpen()) return RefreshInventoryView();
    SetText(Text_Money, std::to_string(details->Price));
    SetText(Text_Name, details->Name);
    if (Image_Money) Image_Money->sprite = ImageSpriteCoin;
    SetText(Text_Experience, std::to_string(details->RequiredExperience));
    // The inventory view hides this image on the same row, so the shop view has to bring it back.
    SetShown(Image_Experience, true);
    // The shop lists a kind even when the player owns none, so the row is shown whatever the
    // stock.
    gameObject().SetActive(true);
    if (Image) Image->sprite = details->ImageSprite;
}

void EquipmentScript::RefreshInventoryView() {
    const PhysicalEquipmentDetails* details = EquipmentDetail.Get();
    if (!details) return;
    // Uses the count as last read: 3 pieces show "You have 3", while 0 hides the row until stock
    // or the shop view brings it back.
    if (CurrentInStorage > 0) {
        gameObject().SetActive(true);
        SetText(Text_Money, "You have " + std::to_string(CurrentInStorage));
        SetText(Text_Name, details->Name);
        SetText(Text_Experience, "");
        if (Image_Money) Image_Money->sprite = ImageSpriteInventory;
        SetShown(Image_Experience, false);
    } else {
        gameObject().SetActive(false);
    }
    if (Image) Image->sprite = details->ImageSprite;
}

void EquipmentScript::DecreaseItFromInventory() {
    const PhysicalEquipmentDetails* details = EquipmentDetail.Get();
    if (!details) {
        engine::Log::Error("EquipmentScript: a row without its kind cannot take a piece out of the stock");
        return;
    }
    // Counts down from the stored number, not from CurrentInStorage, which may be out of date: a
    // stored 3 becomes 2 in both places. The row's text keeps the old count until the next
    // Refresh.
    CurrentInStorage = StoredStock(details->Name) - 1;
    StoreStock(details->Name, CurrentInStorage);
}

void EquipmentScript::target() { AimGuideAt(kShopStage, kPurchaseGuidePoint); }

void EquipmentScript::buildtarget() { AimGuideAt(kBuildStage, kPurchaseGuidePoint); }

} // namespace Corvane
