/*
 * Forwards each call to the clock of the engine that is current at that moment; time and deltaTime
 * switch to the fixed-step values inside a fixed step.
 */
#include "engine/time.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine::Time {

static EngineTime& T() { return Engine::Current().time(); }

double time() { return T().inFixedStep ? T().fixedTime : T().time; }
float deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
double unscaledTime() { return T().unscaledTime; }
float unscaledDeltaTime() { return T().unscaledDeltaTime; }
double realtimeSinceStartup() { return T().realtimeSinceStartup; }
float timeScale() { return T().Held() ? 0.0f : T().timeScale; }
// Negative scales become 0, and so does NaN, as std::max keeps its first argument.
void SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
void HoldTime(TimeHolder holder, bool held) {
    const auto bit = static_cast<std::uint8_t>(holder);
    // With both holders set (3), releasing OfflineCover leaves 2.
    T().timeHolds = held ? (T().timeHolds | bit) : (T().timeHolds & ~bit);
}
bool timeHeld() { return T().Held(); }
bool timeHeldBy(TimeHolder holder) { return (T().timeHolds & static_cast<std::uint8_t>(holder)) != 0; }
float fixedDeltaTime() { return T().fixedDeltaTime; }
std::uint64_t frameCount() { return T().frameCount; }

} // namespace engine::Time
