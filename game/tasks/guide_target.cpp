#include "game/tasks/guide_target.h"

#include "game/tasks/player_controller.h"

namespace Corvane {

bool HasGuideTarget() {
    const PlayerController* guide = PlayerController::ins.Get();
    return guide && guide->target;
}

void AimGuideTarget(engine::Transform& point) {
    if (PlayerController* guide = PlayerController::ins.Get()) guide->target = &point;
}

// The line itself empties at the guide's next frame.
void ClearGuideTarget() {
    if (PlayerController* guide = PlayerController::ins.Get()) guide->target.Reset();
}

} // namespace Corvane
