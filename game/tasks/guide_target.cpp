#include "game/tasks/guide_target.h"

namespace Corvane {

bool HasGuideTarget() { return false; }

void AimGuideTarget(engine::Transform& /*point*/) {}

void ClearGuideTarget() {}

} // namespace Corvane
