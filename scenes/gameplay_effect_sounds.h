#pragma once
// The gameplay scene's effect-sound hub: the object "AudioManager" with the
// one audio source every effect plays on, and a clip for each effect.

#include "engine/scene.h"
#include "game/hud/audio_manager.h"

Corvane::AudioManager& BuildEffectSounds(engine::Scene& scene);
