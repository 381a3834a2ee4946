/*
 * Finds the CivilianController on the object afresh at each call and hands the request on, so
 * callers need not include the controller's header.
 */
#include "game/world/civilian_talk.h"

#include "game/world/civilian_controller.h"

namespace Corvane {

void SpeakWithCivilian(engine::GameObject& civilian) {
    if (auto* controller = civilian.GetComponent<CivilianController>()) controller->SpeakwithHero();
}

void SendCivilianSomewhere(engine::GameObject& civilian) {
    if (auto* controller = civilian.GetComponent<CivilianController>()) controller->GoSomewhere();
}

} // namespace Corvane
