// Counts heap allocations by replacing the global allocator: include it in exactly one source
// of a benchmark program (each file of bench/ is its own program), then read
// `CountedAllocations::count` before and after the work measured.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__GNUC__) && !defined(__clang__)
// The replaced operators below pair malloc with free; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace CountedAllocations {

inline std::atomic<long long> count{0};

}  // namespace CountedAllocations

void* operator new(std::size_t size) {
    CountedAllocations::count.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
