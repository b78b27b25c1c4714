/*
 * Replaces the program's global new and delete with malloc and free, and counts the calls of new
 * for each thread.
 */
#include "bench/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

// The other forms of both operators call these.
void* operator new(std::size_t size) {
    // Counted before the memory is asked for, so a request that fails counts too.
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

std::size_t bench::AllocationCount() {
    return allocations;
}
