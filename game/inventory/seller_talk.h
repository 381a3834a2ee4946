#pragma once
// The seller asked to talk to the player (SellerScript.Talk on the seller's
// object). The seller plugs in here in seller_talk.cpp when it arrives; until
// then nobody answers.

#include "engine/game_object.h"

namespace Corvane {

void TalkToSeller(engine::GameObject& seller);

} // namespace Corvane
