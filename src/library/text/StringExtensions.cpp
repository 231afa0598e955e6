#include "library/text/StringExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Tolva::Extensions::StringExtensions {
namespace {

constexpr std::size_t kAbsent = std::string_view::npos;

char Upper(char character) {
    return std::toupper(character, std::locale::classic());
}

char Lower(char character) {
    return std::tolower(character, std::locale::classic());
}

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

std::string WithFirst(std::string_view s, char (*change)(char)) {
    return s.empty() ? std::string() : change(s.front()) + std::string(s.substr(1));
}

// The locale's thousands separator between each three digits before the decimal point, whatever grouping the locale
// itself has: the classic one has none.
std::string GroupedByThousands(std::string text, const std::locale& locale) {
    const char separator = std::use_facet<std::numpunct<char>>(locale).thousands_sep();
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    const std::size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
    for (std::size_t at = end; at > first + 3; at -= 3) {
        text.insert(at - 3, 1, separator);
    }
    return text;
}

std::string NotFound(std::string_view value, bool returnEmpty) {
    return std::string(returnEmpty ? "" : value);
}

std::string Head(std::string_view value, std::size_t position, bool returnEmpty) {
    return position == kAbsent ? NotFound(value, returnEmpty) : std::string(value.substr(0, position));
}

std::string Tail(std::string_view value, std::size_t position, std::size_t skipped, bool returnEmpty) {
    const bool found = position != kAbsent && position + skipped < value.size();
    return found ? std::string(value.substr(position + skipped)) : NotFound(value, returnEmpty);
}

}  // namespace

bool IsWhiteSpace(std::string_view s) {
    return s.find_first_not_of("\t\n ") == kAbsent;
}

int FirstIndexOf(std::string_view source, std::span<const std::string_view> toChecks, StringComparison comp,
                 int& stringsIndex) {
    for (const std::string_view toCheck : toChecks) {
        if (int index = -1; Contains(source, toCheck, comp, index)) {
            return index;
        }
        ++stringsIndex;
    }
    return -1;
}

bool Contains(std::string_view source, std::string_view toCheck, StringComparison comp) {
    int index = -1;
    return Contains(source, toCheck, comp, index);
}

bool Contains(std::string_view source, std::string_view toCheck, StringComparison comp, int& index) {
    const auto fold = [comp](char character) {
        return comp == StringComparison::Ordinal ? character : Lower(character);
    };
    const auto match = std::ranges::search(source, toCheck, {}, fold, fold);
    const bool found = toCheck.empty() || !match.empty();
    index = found ? static_cast<int>(match.begin() - source.begin()) : -1;
    return found;
}

bool ContainsAny(std::string_view str, std::span<const std::string_view> strings) {
    return std::ranges::any_of(strings, [str](std::string_view part) { return str.find(part) != kAbsent; });
}

std::string Truncate(std::string_view source, int length) {
    if (length < 0) {
        throw std::out_of_range("A text cannot have a negative length");
    }
    return {source.begin(),
            std::ranges::find_if(source, [&length](char byte) { return StartsCharacter(byte) && length-- == 0; })};
}

std::string Before(std::string_view value, std::string_view a, bool returnEmptyIfNotFound) {
    return Head(value, value.find(a), returnEmptyIfNotFound);
}

std::string BeforeLast(std::string_view value, std::string_view a, bool returnEmptyIfNotFound) {
    return Head(value, value.rfind(a), returnEmptyIfNotFound);
}

std::string AfterFirst(std::string_view value, std::string_view a, bool returnEmptyIfNotFound) {
    return Tail(value, value.find(a), a.size(), returnEmptyIfNotFound);
}

std::string After(std::string_view value, std::string_view a, bool returnEmptyIfNotFound) {
    return Tail(value, value.rfind(a), a.size(), returnEmptyIfNotFound);
}

std::string UppercaseFirstCharacter(std::string_view s) {
    return WithFirst(s, Upper);
}

std::string LowercaseFirstCharacter(std::string_view s) {
    return WithFirst(s, Lower);
}

std::string detail::FillPlaceholders(std::string_view text, const MemberText& memberText) {
    std::string result;
    while (true) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        if (close == kAbsent) {
            return result.append(text);
        }
        const std::string_view inner = text.substr(open + 1, close - open - 1);
        result.append(text.substr(0, open));
        result.append(
            memberText(Before(inner, ":", false), AfterFirst(inner, ":")).value_or(fmt::format("{{{}}}", inner)));
        text.remove_prefix(close + 1);
    }
}

std::optional<std::string> detail::FormatNumber(double number, std::string_view format, const std::locale& locale) {
    if (format.empty()) {
        return std::nullopt;
    }
    std::uint8_t digits = 2;
    const char* last = format.data() + format.size();
    if (format.size() > 1 && std::from_chars(format.data() + 1, last, digits).ptr != last) {
        return std::nullopt;
    }
    const int width = format.size() > 1 ? digits : 1;
    const auto fixed = [&](double value) {
        std::string text = fmt::format("{:.{}f}", value, digits);
        std::ranges::replace(text, '.', std::use_facet<std::numpunct<char>>(locale).decimal_point());
        return text;
    };
    switch (Upper(format.front())) {
        case 'F':
            return fixed(number);
        case 'N':
            return GroupedByThousands(fixed(number), locale);
        case 'P':
            return fixed(number * 100) + " %";
        case 'D':
            return fmt::format("{}{:0{}.0f}", number < 0 ? "-" : "", std::abs(number), std::max(width, 1));
        default:
            return std::nullopt;
    }
}

}  // namespace Tolva::Extensions::StringExtensions
