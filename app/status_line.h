#pragma once
// The one-line status the runner prints once per simulated second:
//   t=10 scene=GamePlay money=1000 xp=1 health=100 stamina=1000 fullness=99 hydration=98 mode=Free
// A value whose component is not in the scene reads "-".

#include <string>

#include "engine/engine.h"

std::string StatusLine(int second, engine::Engine& engine);
