// What the collection helpers need to know about an element.
#pragma once

#include <ranges>

namespace Tolva::Extensions {

// A pointer, a handle or an optional value.
template <class T>
concept Nullable = requires(const T& item) {
    static_cast<bool>(item);
    *item;
};

// A handle to a destroyed object counts as null; a plain value never does.
template <class T>
bool IsNull([[maybe_unused]] const T& item) {
    if constexpr (Nullable<T>) {
        return !item;
    } else {
        return false;
    }
}

template <std::ranges::range Range>
using ElementOf = std::ranges::range_value_t<Range>;

template <class T>
concept IndexedList = std::ranges::random_access_range<T> && std::ranges::sized_range<T>;

template <std::ranges::range Range>
int CountOf(Range&& range) {
    return static_cast<int>(std::ranges::distance(range));
}

}  // namespace Tolva::Extensions
