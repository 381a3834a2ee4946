#pragma once
// The network watchers: the run's own with its no-internet cover, made in the
// boot scene and kept for the whole run, and the gameplay scene's, whose
// cover, a copy of a template, stays over the next scenes until the
// connection returns.

#include "engine/scene.h"

void BuildInternetWatcher(engine::Scene& scene);
void BuildSceneNetCheck(engine::Scene& scene);
