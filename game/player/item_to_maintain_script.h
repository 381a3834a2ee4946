#pragma once
// A clean or build item's hold duration: the number of 0.25 s hold steps that
// empty its fill bar. A scene that leaves it at 0 or below is logged by the
// look-at loop, which then cannot fill the bar.

#include "engine/component.h"

namespace Corvane {

class ItemToMaintainScript final : public engine::Behaviour {
public:
    float durationForMaintain = 0;
};

} // namespace Corvane
