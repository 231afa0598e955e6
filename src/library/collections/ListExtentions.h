// Operations on anything with a size and access by index. Asking for an element that is not there throws
// std::out_of_range; a search that finds nothing gives none or -1.
#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "library/collections/Elements.h"
#include "library/math/IntExtentions.h"

namespace Tolva::Extensions::ListExtentions {

// False for every index when the list is empty.
bool ContainsIndex(IndexedList auto&& list, int index) {
    return index >= 0 && index < CountOf(list);
}

namespace detail {

// The one checked access the other helpers go through. It returns what the iterator gives, usually
// a reference, so callers can change the element; that reference lasts no longer than the element.
decltype(auto) At(IndexedList auto& list, int index) {
    if (!ContainsIndex(list, index)) {
        throw std::out_of_range("Index was outside the bounds of the list");
    }
    return std::ranges::begin(list)[index];
}

// Tests for an empty list before drawing, so a failed call does not use up a random number.
int PickIndex(IndexedList auto& list, const char* complaintWhenEmpty) {
    if (std::ranges::empty(list)) {
        throw std::out_of_range(complaintWhenEmpty);
    }
    return engine::Random::Range(0, CountOf(list));
}

// Null is ruled out first, as there would be no object to inspect. For a polymorphic class
// `typeid` of the reference gives the object's real type, not the declared one.
bool IsExactly(const Nullable auto& item, const std::type_info& type) {
    if (!item) {
        return false;
    }
    const auto& object = *item;
    return typeid(object) == type;
}

}  // namespace detail

decltype(auto) First(IndexedList auto&& list) {
    return detail::At(list, 0);
}

// An empty list gives index -1, which the checked access refuses.
decltype(auto) Last(IndexedList auto&& list) {
    return detail::At(list, CountOf(list) - 1);
}

// Both indexes are checked before either element moves.
void Swap(IndexedList auto&& list, int i, int j) {
    std::ranges::swap(detail::At(list, i), detail::At(list, j));
}

template <IndexedList List>
void Fill(List&& array, const ElementOf<List>& value) {
    std::ranges::fill(array, value);
}

// Grows as it copies, because a filtered view cannot tell its size beforehand.
template <std::ranges::range List>
std::vector<ElementOf<List>> ToList(List&& list) {
    std::vector<ElementOf<List>> copy;
    std::ranges::copy(list, std::back_inserter(copy));
    return copy;
}

template <IndexedList List>
std::optional<ElementOf<List>> TryGetValue(List&& list, int index) {
    if (!ContainsIndex(list, index)) {
        return std::nullopt;
    }
    return detail::At(list, index);
}

// With five elements, -3 becomes 0 and 9 becomes 4. An empty list gives 0 or -1, neither of which
// exists, so GetClamped throws.
int GetClampedIndex(IndexedList auto&& list, int index) {
    return index < 0 ? 0 : std::min(index, CountOf(list) - 1);
}

decltype(auto) GetClamped(IndexedList auto&& list, int index) {
    return detail::At(list, GetClampedIndex(list, index));
}

// The count is the modulus: with five elements, index 7 becomes 2. Callers also pass negative
// indexes and depend on a result from 0 up to the count.
int GetRepeatingIndex(IndexedList auto&& list, int index) {
    return IntExtentions::Mod(index, CountOf(list));
}

decltype(auto) GetRepeating(IndexedList auto&& list, int index) {
    return detail::At(list, GetRepeatingIndex(list, index));
}

// A copy rotated to the right.
template <IndexedList List>
std::vector<ElementOf<List>> GetShiftedRepeating(List&& items, int places) {
    auto shifted = ToList(items);
    // The element this many places from the end becomes the first: 1, 2, 3, 4 shifted by 1 gives
    // 4, 1, 2, 3. A full turn leaves the middle at the end, which changes nothing.
    std::ranges::rotate(shifted, shifted.end() - GetRepeatingIndex(items, places));
    return shifted;
}

// The last occurrence. Null elements match nothing.
template <IndexedList List>
int IndexOf(List&& list, const ElementOf<List>& item) {
    // Walks backwards so that the first hit is the last occurrence: 3 in 3, 7, 3 gives 2. Null is
    // tested before comparing, so searching for null gives -1.
    for (int index = CountOf(list) - 1; index >= 0; --index) {
        if (const auto& element = detail::At(list, index); !IsNull(element) && element == item) {
            return index;
        }
    }
    return -1;
}

template <IndexedList List>
bool Contains(List&& list, const ElementOf<List>& item) {
    return IndexOf(list, item) >= 0;
}

// A subtype does not count.
bool Contains(IndexedList auto&& list, const std::type_info& type) {
    return std::ranges::any_of(list, [&type](const auto& item) { return detail::IsExactly(item, type); });
}

// The first occurrence.
template <IndexedList List>
std::optional<ElementOf<List>> Find(List&& list, const ElementOf<List>& item) {
    // When nothing matches, the distance equals the count, which TryGetValue turns into none.
    // Unlike IndexOf, null elements are compared too.
    return TryGetValue(list, static_cast<int>(std::ranges::find(list, item) - std::ranges::begin(list)));
}

// Every list contains the empty one.
bool ContainsSubList(IndexedList auto&& list, IndexedList auto&& subList) {
    // A search for an empty list returns an empty range, the same as a failure, so that case is
    // decided first. The elements must stand side by side, in order.
    return std::ranges::empty(subList) || !std::ranges::search(list, subList).empty();
}

// The elements of exactly that type, last first.
template <class T>
std::vector<T> GetAllOfType(const std::vector<T>& list, const std::type_info& removeType) {
    const auto matches = [&removeType](const T& item) { return detail::IsExactly(item, removeType); };
    // Copied out at once, because the views refer to `list` and to the local `matches`.
    return ToList(list | std::views::reverse | std::views::filter(matches));
}

template <class T>
void RemoveNull(std::vector<T>& list) {
    // The remaining elements keep their order; plain values are never null, so none of them go.
    std::erase_if(list, IsNull<T>);
}

decltype(auto) RandomItem(IndexedList auto&& list) {
    return detail::At(list, detail::PickIndex(list, "Cannot select a random item from an empty list"));
}

template <class T>
T RemoveRandom(std::vector<T>& list) {
    const auto position = list.begin() + detail::PickIndex(list, "Cannot remove a random item from an empty list");
    // Moved out before erasing, which shifts the later elements down over this place.
    T item = std::move(*position);
    list.erase(position);
    return item;
}

void Shuffle(IndexedList auto&& list) {
    // Each round settles the last open place: with four elements, place 3 swaps with one of 0 to
    // 3, then place 2 with one of 0 to 2. A settled place is not touched again, and a single
    // element needs no draw.
    for (int count = CountOf(list); count > 1; --count) {
        Swap(list, engine::Random::Range(0, count), count - 1);
    }
}

// The same seed gives the same order, and the game's random sequence goes on as if nothing had been drawn.
void Shuffle(IndexedList auto&& list, int seed) {
    engine::Random::WithSeed(seed, [&list] { Shuffle(list); });
}

void Print(std::span<const int> list, std::string_view stringBeforeList = "");
float Sum(std::span<const float> values);
// Not a number for an empty list.
float Average(std::span<const float> values);

}  // namespace Tolva::Extensions::ListExtentions
