/*
 * Joins the clock's whole seconds and nanoseconds: 2 s and 500,000,000 ns give 2.5.
 */
#include "platform/process_clock.h"

#include <ctime>

namespace platform {

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace platform
