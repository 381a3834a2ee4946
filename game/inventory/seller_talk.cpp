/*
 * Wraps the component lookup, so callers can start a seller's talk without including
 * seller_script.h.
 */
#include "game/inventory/seller_talk.h"

#include "engine/game_object.h"
#include "game/inventory/seller_script.h"

namespace Corvane {

void TalkToSeller(engine::GameObject& seller) {
    if (auto* script = seller.GetComponent<SellerScript>()) script->Talk();
}

} // namespace Corvane
