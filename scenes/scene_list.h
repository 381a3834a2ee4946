#pragma once
// Every scene of the game, in build-index order.

#include "engine/scene_registry.h"

void RegisterScenes(engine::SceneRegistry& registry);
