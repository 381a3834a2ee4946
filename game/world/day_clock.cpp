/*
 * Copies three values out of the current DayNightManager, or passes the sleep on to it; a reading
 * is a snapshot and does not follow the clock.
 */
#include "game/world/day_clock.h"

#include "game/world/day_night_manager.h"

namespace Corvane {

std::optional<DayClockReading> ReadDayClock() {
    const DayNightManager* clock = DayNightManager::Instance.Get();
    if (!clock) return std::nullopt;
    return DayClockReading{clock->time, clock->sunRiseHour, clock->sunSetHour};
}

void SleepUntilSunrise() {
    if (DayNightManager* clock = DayNightManager::Instance.Get()) clock->Sleep();
}

} // namespace Corvane
