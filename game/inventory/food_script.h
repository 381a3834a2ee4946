#pragma once
// On a food item: how much fullness one portion restores, and its row's icon.

#include "engine/component.h"
#include "engine/ui/graphic.h"

namespace Corvane {

class FoodScript final : public engine::Behaviour {
public:
    engine::SpriteRef Sprite;
    int FoodAmount = 0;
};

} // namespace Corvane
