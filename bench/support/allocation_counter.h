#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by the whole process so far; the benchmarks linking this
// replace the global operator new to count them.
std::uint64_t AllocationCount();
// Those made by the calling thread alone: the work a benchmark times, without
// what the engine's worker threads (the store's writer) do meanwhile.
std::uint64_t ThreadAllocationCount();

} // namespace bench
