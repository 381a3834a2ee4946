/*
 * Puts process-wide overrides in front of the machine's memory size and clock; the sleep timeout
 * is just stored and read back.
 */
#include "sdk/ad_device.h"

#include <unistd.h>

#include <utility>

namespace sdk::Device {
namespace {

// Any negative value means no override, so 0 counts as a set size.
int memoryOverride = -1;
int sleepTimeout = kSystemSetting;

Clock& InstalledClock() {
    static Clock clock;
    return clock;
}

int MachineMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Multiplying as long long avoids overflow where long is 32 bits: 2097152 pages of 4096 bytes
    // give 8192.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

} // namespace

int SystemMemorySize() { return memoryOverride >= 0 ? memoryOverride : MachineMemory(); }
void SetSystemMemorySize(int megabytes) { memoryOverride = megabytes; }

int ScreenSleepTimeout() { return sleepTimeout; }
void SetScreenSleepTimeout(int timeout) { sleepTimeout = timeout; }

std::chrono::system_clock::time_point UtcNow() {
    const Clock& clock = InstalledClock();
    return clock ? clock() : std::chrono::system_clock::now();
}

void SetClock(Clock clock) { InstalledClock() = std::move(clock); }

} // namespace sdk::Device
