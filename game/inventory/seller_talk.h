#pragma once
// The seller asked to talk to the player: SellerScript.Talk on the seller's
// object; an object without one does nothing.

#include "engine/game_object.h"

namespace Corvane {

void TalkToSeller(engine::GameObject& seller);

} // namespace Corvane
