#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Pooled.h"

using namespace engine;

namespace {

template <std::size_t Size>
struct Block : Pooled {
    std::byte bytes[Size];
};

template <std::size_t Size>
void ExpectEachToBeginALine() {
    std::vector<std::unique_ptr<Block<Size>>> kept;
    for (int i = 0; i < 100; ++i) {
        const auto address = reinterpret_cast<std::uintptr_t>(kept.emplace_back(std::make_unique<Block<Size>>()).get());
        ASSERT_EQ(address % 64, 0U) << "a block of " << Size << " bytes";
    }
}

}  // namespace

// The components that run for every ball keep their frame's fields in one line, which only holds if they begin one.
TEST(PooledTest, BlocksOfALineOrMoreBeginALine) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "under the sanitizer nothing is pooled";
#endif
    ExpectEachToBeginALine<64>();
    ExpectEachToBeginALine<72>();
    ExpectEachToBeginALine<200>();
}
