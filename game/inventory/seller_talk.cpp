#include "game/inventory/seller_talk.h"

namespace Corvane {

void TalkToSeller(engine::GameObject& /*seller*/) {}

} // namespace Corvane
