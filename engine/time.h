#pragma once
// Time of the current engine. Scaled unless the name says otherwise.

#include <cstdint>

namespace engine::Time {

double time();                 // scaled seconds since application start
float deltaTime();             // scaled; the fixed step inside FixedUpdate
double unscaledTime();
float unscaledDeltaTime();
double realtimeSinceStartup(); // not scaled
float timeScale();
void SetTimeScale(float scale); // persists across scene loads
float fixedDeltaTime();
std::uint64_t frameCount();

} // namespace engine::Time
