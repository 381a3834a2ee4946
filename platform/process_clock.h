#pragma once
// The CPU time of the whole process, all its threads: on a software renderer
// most of a frame is spent in the driver's.

namespace platform {

double ProcessCpuSeconds();

} // namespace platform
