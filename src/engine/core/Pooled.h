// A base for what is made in large numbers on the main thread. Instances of one size lie side by side, which keeps a
// pass over them in the cache, and freed memory is used again in place of a new allocation. The pools keep their
// memory until the program ends, in large pages where the system allows.
#pragma once

#include <cstddef>

namespace engine {

class Pooled {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
};

}  // namespace engine
