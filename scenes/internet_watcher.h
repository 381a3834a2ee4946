#pragma once
// The run's network watcher with its no-internet cover, made in the boot
// scene and kept for the whole run.

#include "engine/scene.h"

void BuildInternetWatcher(engine::Scene& scene);
