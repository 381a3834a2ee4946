#pragma once
// Every scene of the game, in build-index order: the boot scene first.

#include "engine/scene_registry.h"
#include "scenes/boot_scene.h"

void RegisterScenes(engine::SceneRegistry& registry);
