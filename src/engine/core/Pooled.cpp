#include "engine/core/Pooled.h"

#include <array>
#include <cstdlib>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace engine {
namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kChunkSize = 16 * 1024UL;
#ifdef __SANITIZE_ADDRESS__
// A pool would hide the use of freed memory from the sanitizer.
constexpr std::size_t kLargestBlock = 0;
#else
constexpr std::size_t kLargestBlock = 2048;
#endif

// Chunks are cut from slabs that the system may back with large pages. A frame's pass over thousands of objects then
// waits far less on the translation of their addresses.
constexpr std::size_t kSlabSize = 2 * 1024 * 1024;
static_assert(kSlabSize % kChunkSize == 0);
// 1 GiB of objects.
constexpr std::size_t kMostSlabs = 512;

// Plain pointers, which no destructor clears: an object may still be reached late in the program's exit.
constinit std::array<std::byte*, kMostSlabs> slabs{};
constinit std::size_t slabCount = 0;
constinit std::size_t usedInLastSlab = kSlabSize;

std::byte* NewChunk() {
    if (usedInLastSlab == kSlabSize) {
        if (slabCount == kMostSlabs) {
            throw std::bad_alloc();
        }
        auto* slab = static_cast<std::byte*>(std::aligned_alloc(kSlabSize, kSlabSize));
        if (slab == nullptr) {
            throw std::bad_alloc();
        }
#ifdef MADV_HUGEPAGE
        // Only advice: the memory works the same if the system declines.
        madvise(slab, kSlabSize, MADV_HUGEPAGE);
#endif
        slabs.at(slabCount++) = slab;
        usedInLastSlab = 0;
    }
    return slabs.at(slabCount - 1) + std::exchange(usedInLastSlab, usedInLastSlab + kChunkSize);
}

class Pool {
public:
    void* Take(std::size_t blockSize) {
        if (firstFree == nullptr) {
            Grow(blockSize);
        }
        return std::exchange(firstFree, firstFree->next);
    }

    void Give(void* block) { firstFree = new (block) FreeBlock{firstFree}; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    // From the back, so that the blocks are handed out in rising order.
    void Grow(std::size_t blockSize) {
        std::byte* chunk = NewChunk();
        for (std::size_t index = kChunkSize / blockSize; index-- > 0;) {
            Give(&chunk[index * blockSize]);
        }
    }

    FreeBlock* firstFree = nullptr;
};

std::size_t GrainsIn(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

Pool& PoolFor(std::size_t size) {
    static std::array<Pool, kLargestBlock / kGrain + 1> pools;
    return pools.at(GrainsIn(size));
}

}  // namespace

void* Pooled::operator new(std::size_t size) {
    return size > kLargestBlock ? ::operator new(size) : PoolFor(size).Take(GrainsIn(size) * kGrain);
}

void Pooled::operator delete(void* memory, std::size_t size) {
    size > kLargestBlock ? ::operator delete(memory) : PoolFor(size).Give(memory);
}

}  // namespace engine
