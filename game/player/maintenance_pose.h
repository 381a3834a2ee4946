#pragma once
// Shows on a clean or build item's model how far the work has come: its pose
// channel runs from 0 to 1 as the item's fill bar empties while the player
// holds, and falls back with the bar when the hold stops.

#include "engine/component.h"
#include "engine/render/model.h"

namespace Corvane {

class MaintenancePose final : public engine::Behaviour {
public:
    engine::PoseChannel channel = engine::PoseChannel::Progress;
    void Update() override;
};

} // namespace Corvane
