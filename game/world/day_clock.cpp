#include "game/world/day_clock.h"

namespace Corvane {

std::optional<DayClockReading> ReadDayClock() { return std::nullopt; }

void SleepUntilSunrise() {}

} // namespace Corvane
