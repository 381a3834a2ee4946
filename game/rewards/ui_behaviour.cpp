/*
 * Caches the object's RectTransform on Awake and keeps the options SetData receives.
 */
#include "game/rewards/ui_behaviour.h"

namespace Ostrell {

void UIBehaviour::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }

void UIBehaviour::SetData(const UIBehaviourOptions& options) { _options = options; }

} // namespace Ostrell
