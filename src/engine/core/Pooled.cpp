#include "engine/core/Pooled.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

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
    using Chunk = std::array<std::byte, kChunkSize>;

    // From the back, so that the blocks are handed out in rising order.
    void Grow(std::size_t blockSize) {
        Chunk& chunk = *chunks.emplace_back(std::make_unique_for_overwrite<Chunk>());
        for (std::size_t index = kChunkSize / blockSize; index-- > 0;) {
            Give(&chunk[index * blockSize]);
        }
    }

    FreeBlock* firstFree = nullptr;
    std::vector<std::unique_ptr<Chunk>> chunks;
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
