#pragma once
// The day clock as the bed and the sleep read it (DayNightManager: time,
// sunRiseHour, sunSetHour, Sleep). A scene without a clock refuses no bed.

#include <optional>

namespace Corvane {

struct DayClockReading {
    float time = 0;        // game seconds since midnight
    float sunRiseHour = 0; // hours
    float sunSetHour = 0;  // hours
};

// Empty while the scene has no day clock.
std::optional<DayClockReading> ReadDayClock();
// Moves the clock on to the next sunrise; nothing while there is no clock.
void SleepUntilSunrise();

} // namespace Corvane
