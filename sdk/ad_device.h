#pragma once
// The device facts the ad layer asks for that the engine does not keep: the
// system memory size, the screen's sleep timeout and the wall clock. Tests set
// them; the defaults are the machine's own.

#include <chrono>
#include <functional>

namespace sdk::Device {

inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSetting = -2;

// Megabytes of physical memory.
int SystemMemorySize();
void SetSystemMemorySize(int megabytes); // below 0: the machine's own again

int ScreenSleepTimeout(); // kSystemSetting until the game sets it
void SetScreenSleepTimeout(int timeout);

using Clock = std::function<std::chrono::system_clock::time_point()>;
// The current UTC time; local time is the same instant on this clock.
std::chrono::system_clock::time_point UtcNow();
// An empty clock puts the system clock back.
void SetClock(Clock clock);

} // namespace sdk::Device
