// Searches and cuts on UTF-8 text, and a formatter that fills a template from an object's members.
// Positions count bytes, and only ASCII letters have a case.
#pragma once

#include <functional>
#include <locale>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

namespace Tolva::Extensions {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

namespace StringExtensions {

// Tabs, line feeds and blanks only; a carriage return is none of them.
bool IsWhiteSpace(std::string_view s);
// The position of the first of `toChecks` that occurs, or -1. Each one that does not occur adds 1 to `stringsIndex`.
int FirstIndexOf(std::string_view source, std::span<const std::string_view> toChecks, StringComparison comp,
                 int& stringsIndex);
bool Contains(std::string_view source, std::string_view toCheck, StringComparison comp);
bool Contains(std::string_view source, std::string_view toCheck, StringComparison comp, int& index);
bool ContainsAny(std::string_view str, std::span<const std::string_view> strings);
// `length` counts characters, so none is cut in half. Throws when it is negative.
std::string Truncate(std::string_view source, int length);

// Without an occurrence of `a`, these give an empty text or `value` itself, as asked.
std::string Before(std::string_view value, std::string_view a, bool returnEmptyIfNotFound = true);
std::string BeforeLast(std::string_view value, std::string_view a, bool returnEmptyIfNotFound = true);
// For these two, an occurrence that ends the text counts as none.
std::string AfterFirst(std::string_view value, std::string_view a, bool returnEmptyIfNotFound = true);
std::string After(std::string_view value, std::string_view a, bool returnEmptyIfNotFound = true);

std::string UppercaseFirstCharacter(std::string_view s);
std::string LowercaseFirstCharacter(std::string_view s);

namespace detail {

template <class Member, class T>
concept Readable = std::invocable<Member, const T&> && !std::is_void_v<std::invoke_result_t<Member, const T&>>;

using MemberText = std::function<std::optional<std::string>(std::string_view name, std::string_view format)>;

std::string FillPlaceholders(std::string_view text, const MemberText& memberText);
std::optional<std::string> FormatNumber(double number, std::string_view format, const std::locale& locale);

template <class T>
std::string FormatValue(const T& value, std::string_view format, const std::locale& locale) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
        return boost::describe::enum_to_string(value, "");
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
        return FormatNumber(static_cast<double>(value), format, locale).value_or(fmt::format("{}", value));
    } else if constexpr (requires { value.has_value(); }) {
        return value ? FormatValue(*value, format, locale) : "";
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        return "";
    }
}

}  // namespace detail

// Fills "{Member}" and "{Member:format}" from the public getters and fields that Boost.Describe lists for the type, and
// keeps a placeholder that names neither. Numbers take the formats Fn (decimals), Nn (grouped), Pn (percent) and Dn
// (padded); any other format is ignored.
template <class T>
std::string ToString(const T& anObject, std::string_view aFormat,
                     const std::locale& formatProvider = std::locale::classic()) {
    using namespace boost::describe;
    using Members = boost::mp11::mp_append<describe_members<T, mod_public | mod_inherited | mod_function>,
                                           describe_members<T, mod_public | mod_inherited>>;
    return detail::FillPlaceholders(aFormat, [&](std::string_view name, std::string_view format) {
        std::optional<std::string> text;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if constexpr (detail::Readable<decltype(member.pointer), T>) {
                if (!text && name == member.name) {
                    text = detail::FormatValue(std::invoke(member.pointer, anObject), format, formatProvider);
                }
            }
        });
        return text;
    });
}

}  // namespace StringExtensions
}  // namespace Tolva::Extensions
