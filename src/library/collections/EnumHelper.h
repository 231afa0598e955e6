// The members of an enumeration described with BOOST_DESCRIBE_ENUM, ordered by value. The tables are made at compile
// time, once for each type.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "library/collections/ListExtentions.h"
#include "library/text/StringExtensions.h"

namespace Tolva::Extensions::EnumHelper {

// Lets only described enumerations through, so that any other type is refused at the call and not
// deep inside the table code.
template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

// Empty for a value that is no member.
template <DescribedEnum T>
constexpr std::string_view GetString(T val) {
    // The name belongs to the value alone, so this needs neither the sorted table nor a search by
    // the caller.
    return engine::EnumName(val);
}

namespace detail {

// Sorted because members may be described in any order, while Next and Previous search by halves:
// members described as 5, 1, 3 are kept as 1, 3, 5. Two names for one value give two entries.
template <class T>
inline constexpr auto valuesCache = [] {
    std::array<T, engine::kEnumMembers<T>.size()> values{};
    std::ranges::transform(engine::kEnumMembers<T>, values.begin(), &engine::EnumMember<T>::value);
    std::ranges::sort(values);
    return values;
}();

}  // namespace detail

// The span refers to the static table, so callers may keep it.
template <DescribedEnum T>
constexpr std::span<const T> GetValues() {
    return detail::valuesCache<T>;
}

template <DescribedEnum T>
constexpr auto GetEnumerable() {
    return std::views::all(GetValues<T>());
}

template <DescribedEnum T>
std::vector<T> ToArray() {
    return ListExtentions::ToList(GetValues<T>());
}

template <DescribedEnum T>
std::vector<std::string_view> ToStringArray() {
    return ListExtentions::ToList(GetValues<T>() | std::views::transform(GetString<T>));
}

// The argument only lets the compiler deduce the type; its value is ignored.
template <DescribedEnum T>
constexpr int Length(T = {}) {
    return static_cast<int>(GetValues<T>().size());
}

// -1 for a value that is no member.
template <DescribedEnum T>
int IndexOf(T src) {
    return ListExtentions::IndexOf(GetValues<T>(), src);
}

template <DescribedEnum T>
bool IsValid(T src) {
    return IndexOf(src) >= 0;
}

// Compares with the lowest value, not the member described first. The enumeration needs at least
// one member.
template <DescribedEnum T>
constexpr bool IsFirst(T src) {
    return src == GetValues<T>().front();
}

template <DescribedEnum T>
constexpr bool IsLast(T src) {
    return src == GetValues<T>().back();
}

// The last member is followed by the first.
template <DescribedEnum T>
T Next(T src) {
    // The upper bound is the place after `src`, even when its value is there twice. With 1, 3, 5,
    // the value 3 gives place 2 and so 5, while 5 gives place 3, which wraps round to 1. A
    // non-member such as 2 moves on to 3.
    const auto values = GetValues<T>();
    return ListExtentions::GetRepeating(values,
                                        static_cast<int>(std::ranges::upper_bound(values, src) - values.begin()));
}

template <DescribedEnum T>
T Previous(T src) {
    const auto values = GetValues<T>();
    // The lower bound is the place of `src` itself, so one less is its predecessor. The lowest
    // member gives -1, which the repeating access must bring round to the last place.
    const auto index = static_cast<int>(std::ranges::lower_bound(values, src) - values.begin());
    return ListExtentions::GetRepeating(values, index - 1);
}

template <DescribedEnum T>
T Random() {
    return ListExtentions::RandomItem(GetValues<T>());
}

template <DescribedEnum T>
std::optional<T> TryParse(std::string_view name, bool ignoreCase = true) {
    const auto comparison = ignoreCase ? StringComparison::OrdinalIgnoreCase : StringComparison::Ordinal;
    for (const T value : GetValues<T>()) {
        // With equal lengths, containing the name means being the name, so "Red" cannot match
        // "DarkRed".
        if (GetString(value).size() == name.size() && StringExtensions::Contains(GetString(value), name, comparison)) {
            return value;
        }
    }
    return std::nullopt;
}

// Leaves `output` alone when no member has that name.
template <DescribedEnum T>
bool TryParse(std::string_view name, T& output, bool ignoreCase = true) {
    // On failure `output` is assigned its own value.
    const std::optional<T> parsed = TryParse<T>(name, ignoreCase);
    output = parsed.value_or(output);
    return parsed.has_value();
}

}  // namespace Tolva::Extensions::EnumHelper
