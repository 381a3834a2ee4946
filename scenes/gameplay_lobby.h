#pragma once
// The lobby's own things outside the stages: a bed to sleep the night away
// and old papers stuck to the lobby wall.

#include "engine/scene.h"

void BuildBedAndOldPapers(engine::Scene& scene);
