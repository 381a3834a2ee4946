#pragma once
// A key lying in the world: only its number, which the player keeps when the
// key item is used.

#include "engine/component.h"

namespace Corvane {

class KeyScript final : public engine::Behaviour {
public:
    int KeyID = 0;
};

} // namespace Corvane
