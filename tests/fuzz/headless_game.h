#pragma once
// A headless game for the fuzz targets that play inputs on a running one: its
// chance seeded, a 1280x720 screen, every scene registered and the device
// online. Made once and kept for the process (loading is dearer than an input).

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "scenes/scene_list.h"

inline engine::Engine* NewHeadlessGame() {
    auto* game = new engine::Engine();
    engine::Random::Seed(1);
    engine::Screen::SetSize(1280, 720);
    RegisterScenes(game->scenes());
    game->network.Hold(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    return game;
}
