#pragma once

#include "engine/component.h"
#include "game/core/enums.h"

namespace Corvane {

// A reward record on an item's object: which balance a gain goes to and how much.
class GainScript final : public engine::Behaviour {
public:
    CollactableType type = CollactableType::Money;
    int amount = 0;
};

} // namespace Corvane
