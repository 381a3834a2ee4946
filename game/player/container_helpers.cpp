/*
 * Searches the hero's list of grabbed key ids and switches an inner item's collider; without a
 * hero no key counts as held.
 */
#include "game/player/container_helpers.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "game/player/hero_player_script.h"

namespace Corvane {

bool PlayerHoldsKey(int keyId) {
    const HeroPlayerScript* hero = HeroPlayerScript::Instance.Get();
    if (!hero) return false;
    return std::find(hero->Keys_Grabbed.begin(), hero->Keys_Grabbed.end(), keyId) != hero->Keys_Grabbed.end();
}

void SetInnerItemAimable(const engine::Ref<engine::GameObject>& item, bool aimable, std::string_view owner) {
    if (!item) return;
    // Switches just the one collider that GetComponent returns; further colliders on the item keep
    // their state.
    if (auto* collider = item->GetComponent<engine::Collider>()) collider->SetEnabled(aimable);
    else engine::Log::Error(std::string(owner) + ": inner item '" + item->name + "' has no collider");
}

} // namespace Corvane
