#pragma once
// One row of the shop and inventory panel: a kind of equipment with its price
// and required experience (the seller's shop) or the player's count of it
// (the inventory). Pressing it buys one or takes one out for placing,
// depending on which view the inventory manager has open.

#include "engine/component.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/physical_equipment_details.h"

namespace Corvane {

class EquipmentScript final : public engine::Behaviour {
public:
    engine::Ref<PhysicalEquipmentDetails> EquipmentDetail; // the record of the row's kind, on its template
    engine::SpriteRef ImageSpriteInventory; // beside the count in the inventory view
    engine::SpriteRef ImageSpriteCoin;      // beside the price in the shop view
    engine::Ref<engine::Text> Text_Money;   // price, or the count
    engine::Ref<engine::Text> Text_Experience;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Text> Text_Name;
    engine::Ref<engine::Image> Image_Money;
    engine::Ref<engine::Image> Image_Experience;
    int CurrentInStorage = 0; // pieces of the kind in the player's stock
    engine::PrefabRef EquipmentTemplate; // the kind's template, which builds the copies

    // Bound to the row's button.
    void Interact();
    // The row's kind (a template carrying its PhysicalEquipmentDetails); refreshes the row.
    void AssignDetails(const engine::PrefabRef& details);
    // Reads the stock; shows the row when there is any.
    void Activate();
    // One piece out of the stock, stored at once.
    void DecreaseItFromInventory();
    // The guide re-aims after a purchase, only while it has a target.
    void target();
    void buildtarget();

    // The row in the view the inventory manager has open.
    void Refresh();
    void RefreshInventoryView();
    // The stored stock of a kind: an int under its name alone.
    static int StoredStock(const std::string& kindName);
    static void StoreStock(const std::string& kindName, int count);

    void OnEnable() override;
};

} // namespace Corvane
