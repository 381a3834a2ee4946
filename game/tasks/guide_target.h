#pragma once
// The guide line's target (PlayerController.target, through its `ins`), which
// items re-aim or clear only while one is set. Without a guide line no target
// is ever set.

#include "engine/transform.h"

namespace Corvane {

bool HasGuideTarget();
void AimGuideTarget(engine::Transform& point);
void ClearGuideTarget();

} // namespace Corvane
