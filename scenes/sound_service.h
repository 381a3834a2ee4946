#pragma once
// The sound service as a scene holds it: the object "SoundManager" with its
// music and effect sources, the object that carries the throw-away effect
// sources, and the clips. Only the first copy of a run survives; a later
// scene's copy removes itself.

#include "engine/scene.h"
#include "game/hud/sound_manager.h"

SoundManager& BuildSoundService(engine::Scene& scene);
