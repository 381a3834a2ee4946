#pragma once
// An object the player can use. The fields the HUD prompt reads; the
// interaction dispatcher comes with the items themselves.

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "game/core/enums.h"

namespace Corvane {

class ItemScript final : public engine::Behaviour {
public:
    static inline engine::Ref<ItemScript> instance;
    ItemType itemType = ItemType::None;
    std::string Name;
    InteractionType interactionType = InteractionType::None;
    Hand_Type NeededHandType = Hand_Type::Any;

    void Awake() override { instance = this; }
};

} // namespace Corvane
