#pragma once
// Every scene of the game, in build-index order: the boot scene first.

#include "engine/scene_registry.h"
#include "scenes/boot_scene.h"

#include "game/core/enums.h"

struct SceneOptions {
    Corvane::ControllerType controls = Corvane::ControllerType::PC; // the gameplay scene's input scheme
};

void RegisterScenesFor(engine::SceneRegistry& registry, SceneOptions options);
inline void RegisterScenes(engine::SceneRegistry& registry) { RegisterScenesFor(registry, SceneOptions{}); }
