/*
 * Passes trigger contacts on as events only for colliders whose object is tagged "Player".
 */
#include "game/world/player_trigger_relay.h"

#include "engine/game_object.h"

namespace {

bool IsPlayer(const engine::Collider& collider) { return collider.gameObject().tag == "Player"; }

} // namespace

void PlayerTriggerRelay::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    OnPlayerEnter.Invoke();
    // Comes after the event, so listeners are called first.
    gameObject().SetActive(false);
}

void PlayerTriggerRelay::OnTriggerExit(engine::Collider& other) {
    if (IsPlayer(other)) OnPlayerExit.Invoke();
}
