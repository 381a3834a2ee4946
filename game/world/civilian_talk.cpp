#include "game/world/civilian_talk.h"

namespace Corvane {

void SpeakWithCivilian(engine::GameObject& /*civilian*/) {}

void SendCivilianSomewhere(engine::GameObject& /*civilian*/) {}

} // namespace Corvane
