#pragma once
// A civilian asked to talk to the player (CivilianController.SpeakwithHero on
// the civilian's object). The civilians plug in here in civilian_talk.cpp when
// they arrive; until then nobody answers.

#include "engine/game_object.h"

namespace Corvane {

void SpeakWithCivilian(engine::GameObject& civilian);

} // namespace Corvane
