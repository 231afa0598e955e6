/*
 * Converts the save's simple values to text and back without using the locale. Each `ToText` picks
 * one spelling, and the matching `FromText` accepts that spelling and reports failure by its
 * result instead of throwing. Both number types are read through `ParseNumber`, and every kind
 * except strings is trimmed first.
 */
#include "template/save/ValueText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

using namespace engine;

namespace Tolva::Helpers {
namespace {

// Sizes from 1e-4 up to but not including 1e15 are written plainly: 0.5 gives "0.5", while 1e15
// gives "1E+15" and 0.00001 gives "1E-05".
constexpr float kSmallestPlainFloat = 1e-4f;
constexpr float kFirstExponentFloat = 1e15f;

// `from_chars` takes no leading plus, so one is removed, but "+-5" keeps its plus and fails. The
// whole text must be used up: "12abc" returns false although `value` is by then 12, so callers
// must heed the result.
bool ParseNumber(std::string_view text, auto& value) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && stop == text.data() + text.size();
}

}  // namespace

std::string ToText(bool value) {
    return value ? "true" : "false";
}

std::string ToText(int value) {
    return std::to_string(value);
}

std::string ToText(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    const float size = std::abs(value);
    const bool plain = size == 0 || (size >= kSmallestPlainFloat && size < kFirstExponentFloat);
    // Without a precision, `to_chars` writes the shortest digits that read back as the same float.
    // The plain range keeps that well within 32 characters, so the result's error code needs no
    // check.
    std::array<char, 32> buffer{};
    const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::replace(buffer.data(), result.ptr, 'e', 'E');
    return {buffer.data(), result.ptr};
}

std::string ToText(const std::string& value) {
    return value;
}

std::string ToText(const DateTime& value) {
    return value.ToString();
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    // For blank text the search finds nothing, and `min` turns that into removing everything. The
    // second search then yields npos, and adding 1 wraps it to 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

// Case matters: "True" is no value, so it sets false and returns false.
bool FromText(std::string_view text, bool& value) {
    text = Trimmed(text);
    value = text == "true" || text == "1";
    return value || text == "false" || text == "0";
}

bool FromText(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool FromText(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool FromText(std::string_view text, std::string& value) {
    value = text;
    return true;
}

// On failure the target becomes a default `DateTime` instead of keeping what it held.
bool FromText(std::string_view text, DateTime& value) {
    const std::optional<DateTime> parsed = DateTime::Parse(Trimmed(text));
    value = parsed.value_or(DateTime());
    return parsed.has_value();
}

}  // namespace Tolva::Helpers
