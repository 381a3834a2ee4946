#pragma once
// One row of the HUD's food-and-drink list: pressing it eats or drinks one
// stored portion of its item.

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvane {

class FoodDrinkConsume final : public engine::Behaviour {
public:
    std::string Name; // the item's name, the stem of its stock key
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text_name;
    engine::Ref<engine::Text> text_amount;

    void Assign(engine::SpriteRef s, const std::string& t, int amount);
    // Bound to the row's button.
    void Consume();

    // "Storage_" followed by the item's name.
    static std::string StockKey(const std::string& itemName);
};

} // namespace Corvane
