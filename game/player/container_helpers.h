#pragma once
// What doors, drawers and cabinets share: the player's keys and the item
// kept inside a container.

#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"

namespace Corvane {

// Whether the player has picked up a key with this id.
bool PlayerHoldsKey(int keyId);

// Only a container that has opened lets its item be aimed at. An empty slot is
// fine; an item without a collider is bad scene data, logged under `owner`.
void SetInnerItemAimable(const engine::Ref<engine::GameObject>& item, bool aimable, std::string_view owner);

} // namespace Corvane
