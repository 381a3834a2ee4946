#pragma once
// The small things that keep the complex alive: rain, the map camera, the
// pool's water, the fountain by the lobby, blown leaves and the turning sign.

#include "engine/scene.h"
#include "engine/transform.h"
#include "game/hud/game_canvas.h"

void BuildWorldProps(engine::Scene& scene, Corvane::GameCanvas& hud, engine::Transform& player);
