#include "engine/core/Pooled.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
// A block of a line or more begins a line, so that the fields that a class keeps together for its frame share one.
constexpr std::size_t kLine = 64;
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
    struct alignas(kLine) Chunk {
        std::array<std::byte, kChunkSize> bytes;
    };

    // From the back, so that the blocks are handed out in rising order.
    void Grow(std::size_t blockSize) {
        Chunk& chunk = *chunks.emplace_back(std::make_unique_for_overwrite<Chunk>());
        for (std::size_t index = kChunkSize / blockSize; index-- > 0;) {
            Give(&chunk.bytes[index * blockSize]);
        }
    }

    FreeBlock* firstFree = nullptr;
    std::vector<std::unique_ptr<Chunk>> chunks;
};

std::size_t BlockSize(std::size_t size) {
    const std::size_t unit = size < kLine ? kGrain : kLine;
    return (size + unit - 1) / unit * unit;
}

Pool& PoolFor(std::size_t blockSize) {
    static std::array<Pool, kLargestBlock / kGrain + 1> pools;
    return pools.at(blockSize / kGrain);
}

}  // namespace

void* Pooled::operator new(std::size_t size) {
    if (size > kLargestBlock) {
        return ::operator new(size);
    }
    const std::size_t blockSize = BlockSize(size);
    return PoolFor(blockSize).Take(blockSize);
}

void Pooled::operator delete(void* memory, std::size_t size) {
    size > kLargestBlock ? ::operator delete(memory) : PoolFor(BlockSize(size)).Give(memory);
}

}  // namespace engine
