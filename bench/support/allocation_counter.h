#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by the whole process so far; the benchmarks linking this
// replace the global operator new to count them.
std::uint64_t AllocationCount();

} // namespace bench
