#pragma once
// Hides its object once the object's clip has played to its end: a notice
// that leaves the screen when its animation is over.

#include "engine/component.h"

namespace Corvane {

class ClipHide final : public engine::Behaviour {
public:
    void LateUpdate() override;
};

} // namespace Corvane
