#pragma once
// The traffic of the complex: vehicles driving their waypoint rings.

#include "engine/scene.h"

void BuildVehicles(engine::Scene& scene);
