#pragma once
// On a drink item: how much hydration one portion restores, and its row's icon.

#include "engine/component.h"
#include "engine/ui/graphic.h"

namespace Corvane {

class DrinkScript final : public engine::Behaviour {
public:
    engine::SpriteRef Sprite;
    int DrinkAmount = 0;
};

} // namespace Corvane
