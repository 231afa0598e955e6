/*
 * The global operator new counts its calls for each thread and takes its memory from malloc, so
 * operator delete is replaced too and gives it back with free.
 */
#include "bench/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t AllocationCount() {
    return allocations;
}

// The array and non-throwing forms call these.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer a size of 0 with null, which would look like a failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
