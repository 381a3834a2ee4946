#pragma once
// Time of the current engine. Scaled unless the name says otherwise.

#include <cstdint>

namespace engine::Time {

double time();                 // scaled seconds since application start
float deltaTime();             // scaled; the fixed step inside FixedUpdate
double unscaledTime();
float unscaledDeltaTime();
double realtimeSinceStartup(); // not scaled
// The scale in effect: 0 while time is held.
float timeScale();
void SetTimeScale(float scale); // persists across scene loads
// Who holds time still. A hold stops scaled time without taking the scale
// that play set: scales set while held apply once the last hold is released.
// Each holder lifts only its own hold, so an ad closing under the offline
// cover leaves the game still. Persists across scene loads.
enum class TimeHolder : std::uint8_t {
    OfflineCover = 1 << 0, // the device is offline
    AwayFromGame = 1 << 1, // a full-screen ad (or the like) took the screen
};
void HoldTime(TimeHolder holder, bool held);
bool timeHeld();                  // by anyone
bool timeHeldBy(TimeHolder holder);
float fixedDeltaTime();
std::uint64_t frameCount();

} // namespace engine::Time
