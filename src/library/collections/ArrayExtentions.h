// Operations on sequences of fixed length: those that change the length leave their argument alone and return a copy.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "library/collections/ListExtentions.h"

namespace Tolva::Extensions::ArrayExtentions {
namespace detail {

// Logs an error when `index` lies outside 0..lastIndex.
bool AcceptsIndex(int index, int lastIndex);

}  // namespace detail

template <IndexedList Array>
Array& Fill(Array& array, const ElementOf<Array>& fillVar) {
    ListExtentions::Fill(array, fillVar);
    return array;
}

template <IndexedList Array>
std::optional<ElementOf<Array>> Find(const Array& array, auto condition) {
    const auto found = std::ranges::find_if(array, condition);
    return ListExtentions::TryGetValue(array, static_cast<int>(found - std::ranges::begin(array)));
}

auto FindAll(const IndexedList auto& array, auto condition) {
    return ListExtentions::ToList(array | std::views::filter(condition));
}

// The first element with the largest key. Throws for an empty array.
auto GetMax(const IndexedList auto& array, auto key) {
    return ListExtentions::First(std::ranges::subrange(std::ranges::max_element(array, {}, key), std::end(array)));
}

// The first element with the smallest key. Throws for an empty array.
auto GetMin(const IndexedList auto& array, auto key) {
    return ListExtentions::First(std::ranges::subrange(std::ranges::min_element(array, {}, key), std::end(array)));
}

// Elements with equal keys keep their order.
void OrderBy(IndexedList auto&& array, auto key) {
    std::ranges::stable_sort(array, std::ranges::less(), key);
}

void OrderDescding(IndexedList auto&& array, auto key) {
    std::ranges::stable_sort(array, std::ranges::greater(), key);
}

auto Select(const IndexedList auto& array, auto key) {
    return ListExtentions::ToList(array | std::views::transform(key));
}

decltype(auto) RandomValue(IndexedList auto&& array) {
    return ListExtentions::RandomItem(array);
}

template <IndexedList Array>
Array& Shuffle(Array& array) {
    for (int index = 0, length = CountOf(array); index < length; ++index) {
        ListExtentions::Swap(array, index, engine::Random::Range(index, length));
    }
    return array;
}

// A bad index logs an error and gives the elements unchanged.
template <IndexedList Array>
[[nodiscard]] std::vector<ElementOf<Array>> RemoveAt(const Array& array, int index) {
    auto result = ListExtentions::ToList(array);
    if (detail::AcceptsIndex(index, CountOf(array) - 1)) {
        result.erase(result.begin() + index);
    }
    return result;
}

// Opens a default-valued slot at `index`, which may be the length. A bad index is treated as by RemoveAt.
template <IndexedList Array>
[[nodiscard]] std::vector<ElementOf<Array>> InsertAt(const Array& array, int index) {
    auto result = ListExtentions::ToList(array);
    if (detail::AcceptsIndex(index, CountOf(array))) {
        result.emplace(result.begin() + index);
    }
    return result;
}

// The further dimensions of nested arrays are measured on the first row. Throws for a dimension the array lacks.
template <IndexedList Array>
bool WithinIndex(const Array& array, int index, int dimension = 0) {
    if (dimension == 0) {
        return ListExtentions::ContainsIndex(array, index);
    }
    if constexpr (IndexedList<ElementOf<Array>>) {
        return !std::ranges::empty(array) && WithinIndex(ListExtentions::First(array), index, dimension - 1);
    } else {
        throw std::out_of_range("The array has no such dimension");
    }
}

}  // namespace Tolva::Extensions::ArrayExtentions
