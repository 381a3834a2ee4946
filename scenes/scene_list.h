#pragma once
// Every scene of the game, in build-index order: the boot scene first.

#include <string_view>

#include "engine/engine.h"
#include "engine/scene_registry.h"
#include "scenes/boot_scene.h"

void RegisterScenes(engine::SceneRegistry& registry);

// Loads the scene that a run starts with. Any scene but the boot scene first
// gets what the boot scene would have left alive, so a direct start plays as
// a start through the menu does. Registries without the game's boot scene
// at build index 0 load the scene alone.
void StartScene(engine::Engine& engine, std::string_view name);
