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
// A hold stops scaled time (the offline cover) without taking the scale that
// play set: scales set while held apply once the hold is released. Persists
// across scene loads.
void HoldTime(bool held);
bool timeHeld();
float fixedDeltaTime();
std::uint64_t frameCount();

} // namespace engine::Time
