#pragma once
// The guide line's target (PlayerController.target), which items re-aim or
// clear only while one is set. The guide line plugs in here in
// guide_target.cpp when it arrives; until then no target is ever set.

#include "engine/transform.h"

namespace Corvane {

bool HasGuideTarget();
void AimGuideTarget(engine::Transform& point);
void ClearGuideTarget();

} // namespace Corvane
