// Operations on anything that can be walked from its start. The lazy ones refer to their arguments, which must
// outlive them, and read those afresh on every pass. A missing sequence is an empty one, or a null pointer where an
// overload takes one.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Random.h"
#include "library/collections/Elements.h"
#include "library/collections/LazySequence.h"

namespace IEnumerableExtentions {

using Tolva::Extensions::CountOf;
using Tolva::Extensions::ElementOf;

template <class T>
using GetScore = std::function<float(const T& value)>;
// True when the candidate is to become the new best.
using ChooseBest = std::function<bool(float other, float currentBest)>;

namespace detail {

// The selector's result without reference or const, so that it can be stored in an optional or a
// set.
template <class Range, class Selector>
using Selected = std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<Range>>>;

// Walks from the start and gives a copy. The index is not checked: it must lie below the number of
// elements.
template <class Range>
ElementOf<Range> ElementAt(Range& source, int index) {
    return *std::ranges::next(std::ranges::begin(source), index);
}

template <class Range, class Item>
bool Holds(Range& source, const Item& item) {
    return std::ranges::find(source, item) != std::ranges::end(source);
}

// Turns a null pointer into an exception before anything is read, for the overloads that take a
// pointer.
template <class Range>
Range& Required(Range* source) {
    if (!source) {
        throw std::invalid_argument("Source is null!");
    }
    return *source;
}

// The optional lets the first element in whatever its value, so no starting limit is needed.
// `beats` is a strict comparison, so the earlier of two equal values stays. The -1 for an empty
// sequence is converted to the selector's type, and a real result of -1 looks the same.
template <class Range, class Selector, class Beats>
auto Extreme(Range& source, Selector& selector, Beats beats) {
    std::optional<Selected<Range&, Selector>> extreme;
    for (auto&& item : source) {
        const auto value = std::invoke(selector, item);
        if (!extreme || beats(value, *extreme)) {
            extreme = value;
        }
    }
    return extreme.value_or(-1);
}

}  // namespace detail

// Asks for the size and walks nothing, so lazy sequences without a size need IsNullOrEmpty.
bool IsEmpty(std::ranges::sized_range auto&& coll) {
    return std::ranges::size(coll) == 0;
}

// Only the start is looked at, but on a lazy sequence finding the start already runs the sieve up
// to the first accepted element.
bool IsNullOrEmpty(std::ranges::range auto&& collection) {
    return std::ranges::begin(collection) == std::ranges::end(collection);
}

// The pointer is tested first, so a null one is never followed.
template <std::ranges::range Range>
bool IsNullOrEmpty(Range* collection) {
    return !collection || IsNullOrEmpty(*collection);
}

// True when the sequence holds exactly `targetSize` elements; it is walked no further than needed to know.
bool CompareSize(std::ranges::range auto&& list, int targetSize) {
    // `advance` returns the steps it could not take. For three elements, a target of 5 leaves 2
    // steps over, and a target of 2 leaves none but stops short of the end; both are false.
    // Negative targets are refused first, as not every sequence can step backwards.
    auto position = std::ranges::begin(list);
    const auto last = std::ranges::end(list);
    return targetSize >= 0 && std::ranges::advance(position, targetSize, last) == 0 && position == last;
}

// -1 when the comparer accepts no score.
template <std::ranges::range Range>
int BestIndex(Range&& source, const GetScore<ElementOf<Range>>& selector, const ChooseBest& comparer,
              float defaultBestScore = 0) {
    // The default is the bar for the first score too. With a "greater" comparer and 0, the scores
    // -3 and -1 give no winner, while 2, 5, 5 give index 1, since the second 5 does not beat the
    // first.
    float best = defaultBestScore;
    int bestIndex = -1;
    for (int index = 0; auto&& item : source) {
        if (const float score = selector(item); comparer(score, best)) {
            best = score;
            bestIndex = index;
        }
        ++index;
    }
    return bestIndex;
}

// `defaultBestScore` is only read: the caller's variable keeps its value.
template <std::ranges::range Range>
std::optional<ElementOf<Range>> Best(Range&& source, const GetScore<ElementOf<Range>>& selector,
                                     const ChooseBest& comparer, const float& defaultBestScore = 0,
                                     std::optional<ElementOf<Range>> defaultValue = std::nullopt) {
    // One pass finds the index and a second fetches the element, so the sequence must give the
    // same elements twice.
    const int index = BestIndex(source, selector, comparer, defaultBestScore);
    if (index < 0) {
        return defaultValue;
    }
    return detail::ElementAt(source, index);
}

// The first of the nearest elements. Throws when there is none.
template <std::ranges::forward_range Range>
int ClosestIndex(Range&& source, ElementOf<Range> target) {
    if (IsNullOrEmpty(source)) {
        throw std::out_of_range("Sequence contains no matching element");
    }
    // Elements go through double, so unsigned ones cannot wrap below zero. For target 5 among 2,
    // 4, 6 the distances are 3, 1, 1, and the first smallest gives index 1.
    const auto distance = [target](double number) { return std::abs(target - number); };
    const auto closest = std::ranges::min_element(source, {}, distance);
    return static_cast<int>(std::ranges::distance(std::ranges::begin(source), closest));
}

// Walks the sequence again to fetch the element; the empty case has already thrown in
// ClosestIndex.
template <std::ranges::forward_range Range>
ElementOf<Range> Closest(Range&& source, ElementOf<Range> target) {
    return detail::ElementAt(source, ClosestIndex(source, target));
}

// -1 when no element matches.
int IndexOf(std::ranges::range auto&& source, auto predicate) {
    for (int index = 0; auto&& item : source) {
        if (predicate(item)) {
            return index;
        }
        ++index;
    }
    return -1;
}

// The counter lives in the sieve and moves before the test, so rejected elements count as well:
// the even numbers among 7, 8, 10 give 1 and 2. Each pass copies the unused sieve and so starts
// again at -1.
template <std::ranges::viewable_range Range>
auto IndexesWhere(Range&& source, auto predicate) {
    return Tolva::Extensions::Sift<int>(std::forward<Range>(source), [predicate, index = -1](const auto& item) mutable {
        ++index;
        return predicate(item) ? std::optional(index) : std::nullopt;
    });
}

// Yields copies, so changing a result leaves the source as it was. The predicate may keep state,
// which starts afresh on each pass.
template <std::ranges::viewable_range Range>
auto Filter(Range&& list, auto pred) {
    using Element = ElementOf<Range>;
    // `in_place` marks the item as the accepted value even when the element type is itself an
    // optional, so an accepted empty one is not a skip.
    return Tolva::Extensions::Sift<Element>(std::forward<Range>(list), [pred](const Element& item) mutable {
        return pred(item) ? std::optional<Element>(std::in_place, item) : std::nullopt;
    });
}

// Nothing is stored: the function runs whenever an element is read, and again if it is read twice.
template <std::ranges::viewable_range Range>
auto Map(Range&& list, auto mapFunc) {
    return std::views::transform(std::forward<Range>(list), std::move(mapFunc));
}

// Plain values never count as null, so a sequence of them passes unchanged.
template <std::ranges::viewable_range Range>
auto NonNull(Range&& enumerable) {
    return Filter(std::forward<Range>(enumerable), [](const auto& item) { return !Tolva::Extensions::IsNull(item); });
}

// The first element of each key.
template <std::ranges::viewable_range Range, class KeySelector>
auto DistinctBy(Range&& source, KeySelector keySelector) {
    using Keys = std::unordered_set<detail::Selected<Range, KeySelector>>;
    // `insert` reports true only for a key not met before in this pass. The set belongs to the
    // sieve, so a second pass starts with an empty one and yields the same elements again.
    return Filter(std::forward<Range>(source), [keySelector, seen = Keys()](const auto& item) mutable {
        return seen.insert(std::invoke(keySelector, item)).second;
    });
}

// Each new element is searched for in the whole old list, so the cost grows with the product of
// the sizes. Repeats stay: old 1, 2 and new 2, 3, 3 give 3, 3.
auto GetAdded(std::ranges::range auto& oldList, std::ranges::range auto& newList) {
    return Filter(newList, [&oldList](const auto& item) { return !detail::Holds(oldList, item); });
}

// An element removed on the way from old to new is one added on the way back.
auto GetRemoved(std::ranges::range auto& oldList, std::ranges::range auto& newList) {
    return GetAdded(newList, oldList);
}

// Order and repeats are those of the old list.
auto GetInBoth(std::ranges::range auto& oldList, std::ranges::range auto& newList) {
    return Filter(oldList, [&newList](const auto& item) { return detail::Holds(newList, item); });
}

// Replaces what the two lists held. True when something was removed or added.
template <class T>
bool GetChanges(std::ranges::range auto&& oldList, std::ranges::range auto&& newList, std::vector<T>& itemsRemoved,
                std::vector<T>& itemsAdded) {
    // The results are cleared before the lists are read, so neither may be one of the lists
    // compared. Only membership counts: a new order, or 1, 1 becoming 1, is no change.
    itemsRemoved.clear();
    itemsAdded.clear();
    std::ranges::copy(GetRemoved(oldList, newList), std::back_inserter(itemsRemoved));
    std::ranges::copy(GetAdded(oldList, newList), std::back_inserter(itemsAdded));
    return !itemsRemoved.empty() || !itemsAdded.empty();
}

template <class T>
bool GetChanges(std::ranges::range auto&& oldList, std::ranges::range auto&& newList, std::vector<T>& itemsRemoved,
                std::vector<T>& itemsAdded, std::vector<T>& itemsUnchanged) {
    // Filled before the other overload runs, which clears and fills only its own two results.
    itemsUnchanged.clear();
    std::ranges::copy(GetInBoth(oldList, newList), std::back_inserter(itemsUnchanged));
    return GetChanges(oldList, newList, itemsRemoved, itemsAdded);
}

// The same elements, each as often, in any order.
template <std::ranges::range Range>
bool ScrambledEquals(Range&& list1, std::ranges::range auto&& list2) {
    // Counts up for the first list and down for the second; a missing key starts at 0. For 1, 1, 2
    // against 1, 2, 2 the counts end at 1 and -1, so the lists differ.
    std::unordered_map<ElementOf<Range>, int> surplus;
    for (auto&& item : list1) {
        ++surplus[item];
    }
    for (auto&& item : list2) {
        --surplus[item];
    }
    return std::ranges::all_of(surplus, [](const auto& entry) { return entry.second == 0; });
}

// Compares the selected part of each element, not the element itself, and stops at the first
// match.
bool ContainsSelected(std::ranges::range auto&& list, const auto& searchedObj, auto selectFunc) {
    return std::ranges::find(list, searchedObj, selectFunc) != std::ranges::end(list);
}

// Runs at once; whatever the action returns is dropped.
template <std::ranges::range Range>
Range ForEach(Range&& source, auto action) {
    std::ranges::for_each(source, std::move(action));
    // For a named sequence the return type is a reference to that same sequence; a temporary is
    // moved out to the caller.
    return std::forward<Range>(source);
}

// Needs a non-empty source, and relies on Range leaving out its upper bound.
int RandomIndex(std::ranges::range auto&& source) {
    return engine::Random::Range(0, CountOf(source));
}

// The empty case is settled first, as there is no index to draw. Otherwise the sequence is walked
// to count it and again to reach the element.
template <std::ranges::range Range>
std::optional<ElementOf<Range>> Random(Range&& source) {
    if (IsNullOrEmpty(source)) {
        return std::nullopt;
    }
    return detail::ElementAt(source, RandomIndex(source));
}

template <std::ranges::range Range, class Selector>
auto Sum(Range&& source, Selector selector) {
    using Number = detail::Selected<Range, Selector>;
    // Whole numbers wrap on overflow, which only unsigned ones may.
    std::conditional_t<std::integral<Number>, std::uintmax_t, Number> sum = 0;
    for (auto&& item : source) {
        sum += std::invoke(selector, item);
    }
    // Wrapping keeps negative numbers right: -1 becomes the largest unsigned value, adding 3 wraps
    // it to 2, and the cast back gives 2.
    return static_cast<Number>(sum);
}

// A null pointer throws, while an empty sequence adds up to 0.
template <std::ranges::range Range>
auto Sum(Range* source, auto selector) {
    return Sum(detail::Required(source), selector);
}

float Multiply(std::ranges::range auto&& source, auto selector) {
    // Starting from 1 makes an empty sequence give 1.
    float product = 1;
    for (auto&& item : source) {
        product *= std::invoke(selector, item);
    }
    return product;
}

template <std::ranges::range Range>
float Multiply(Range* source, auto selector) {
    return Multiply(detail::Required(source), selector);
}

// -1 for an empty sequence.
auto Min(std::ranges::range auto&& source, auto selector) {
    return detail::Extreme(source, selector, std::less());
}

// -1 for an empty sequence.
auto Max(std::ranges::range auto&& source, auto selector) {
    return detail::Extreme(source, selector, std::greater());
}

template <std::ranges::range Range, class Hash = std::hash<ElementOf<Range>>, class Equal = std::equal_to<>>
auto ToHashSet(Range&& source, Hash hash = {}, Equal comparer = {}) {
    // The leading 0 is the bucket count, needed only to reach the parameters after it. Of several
    // equal elements the first is kept.
    std::unordered_set<ElementOf<Range>, Hash, Equal> distinct(0, hash, comparer);
    std::ranges::copy(source, std::inserter(distinct, distinct.end()));
    return distinct;
}

}  // namespace IEnumerableExtentions
