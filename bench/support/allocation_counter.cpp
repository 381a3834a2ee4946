/*
 * Replaces the program's global operator new and delete, sending the throwing forms of new through
 * two helpers. Each helper adds one to a process-wide total and one to the calling thread's own,
 * then takes the memory from the C heap. Nothing is ever subtracted, so a caller reads a count
 * before and after its work and takes the difference.
 */
#include "bench/support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Relaxed order is enough: only the sum matters, and no other data is published through it.
std::atomic<std::uint64_t> allocationCount{0};
thread_local std::uint64_t threadAllocationCount = 0;

void* Allocate(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocationCount;
    // malloc(0) may return null, which here would pass for running out of memory, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocationCount;
    // For example, 20 bytes at alignment 16 become (20 + 15) / 16 * 16 = 32.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// free takes back blocks from malloc and aligned_alloc alike, so the aligned forms of delete can
// use it too.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

std::uint64_t bench::AllocationCount() { return allocationCount.load(std::memory_order_relaxed); }
std::uint64_t bench::ThreadAllocationCount() { return threadAllocationCount; }
