#pragma once
// What the player's interaction and the speech panel ask of a civilian
// (CivilianController on the civilian's object): to talk to the player, and
// to walk off somewhere once the player has walked away. An object that is
// no civilian does nothing.

#include "engine/game_object.h"

namespace Corvane {

void SpeakWithCivilian(engine::GameObject& civilian);
void SendCivilianSomewhere(engine::GameObject& civilian);

} // namespace Corvane
