#pragma once

#include <cstdint>
#include <stdexcept>

namespace Tolva::Extensions {
namespace IntExtentions {

constexpr bool IsEven(int value) {
    return value % 2 == 0;
}

constexpr bool IsOdd(int value) {
    return !IsEven(value);
}

// The remainder with the sign of `n`: Mod(-1, 4) is 3.
constexpr int Mod(int a, int n) {
    if (n == 0) {
        throw std::out_of_range("(a mod 0) is undefined.");
    }
    // In 64 bits, because the lowest int divided by -1 overflows.
    const std::int64_t divisor = n;
    return static_cast<int>((a % divisor + divisor) % divisor);
}

constexpr bool ToBool(int value) {
    return value != 0;
}

}  // namespace IntExtentions

namespace BoolExtentions {

constexpr int ToInt(bool value) {
    return value ? 1 : 0;
}

}  // namespace BoolExtentions
}  // namespace Tolva::Extensions
