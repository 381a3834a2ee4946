#pragma once
// A bin's fill stages, switched on one by one by the boxes and bags thrown in
// (see ItemScript's trigger). Each list needs two entries.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace Corvane {

class BinScript final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> trashBags; // for rubbish named "Plastic Barrel Trash"
    std::vector<engine::Ref<engine::GameObject>> Boxes;     // for boxes named "Box"
};

} // namespace Corvane
