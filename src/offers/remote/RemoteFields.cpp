/*
 * Cuts a remote value at its commas and turns the pieces into integers, decimals or lists. Reading
 * goes through `Parse`, which forgives text that is no number by giving 0, while a missing field
 * or a decimal beyond a float's range throws through `RequireRemote`. The two `TakeLast` methods
 * shorten the list, so the order in which a caller takes fields matters.
 */
#include "offers/remote/RemoteFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Without the blanks around it and a plus sign before it, which `from_chars` does not take.
std::string_view BareNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // For text of blanks alone the search finds nothing, and `min` turns that into removing it
    // all. Below, `npos + 1` wraps to 0, which keeps the text empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // The plus of "+-5" stays, so that the field is no number instead of becoming -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return text;
}

template <class Number>
Number Parse(std::string_view text, Number whenOutOfRange) {
    text = BareNumber(text);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number must reach the end of the text: "12abc" gives 0, and so does "12.5" read as an
    // integer. Empty text passes this test, but leaves `number` at its initial 0.
    if (end != text.data() + text.size()) {
        return 0;
    }
    return error == std::errc::result_out_of_range ? whenOutOfRange : number;
}

// The whole text as one finite number.
float ParseDecimal(std::string_view text) {
    const double number = Parse(text, std::numeric_limits<double>::infinity());
    // Read as a double, 1e39 is a valid number, and this catches it before the cast. The
    // comparison is false for NaN too, so that also throws.
    RequireRemote(std::abs(number) <= std::numeric_limits<float>::max(), "a number is not finite");
    return static_cast<float>(number);
}

}  // namespace

// Starts with one empty field, so "" has one field, and "1," has two.
RemoteFields::RemoteFields(std::string_view value) : fields(1) {
    for (const char character : value) {
        if (character == ',') {
            fields.emplace_back();
        } else {
            fields.back() += character;
        }
    }
}

int RemoteFields::Integer(std::size_t field) const {
    return Parse(Field(field), 0);
}

float RemoteFields::Decimal(std::size_t field) const {
    return ParseDecimal(Field(field));
}

int RemoteFields::TakeLastInteger() {
    // With no field left the subtraction wraps to the largest index, which `Field` refuses, so
    // nothing is popped from an empty list.
    const int last = Integer(fields.size() - 1);
    fields.pop_back();
    return last;
}

float RemoteFields::TakeLastDecimal() {
    const float last = Decimal(fields.size() - 1);
    fields.pop_back();
    return last;
}

std::vector<int> RemoteFields::Integers() const {
    std::vector<int> numbers(fields.size());
    std::ranges::transform(fields, numbers.begin(), [](const std::string& field) { return Parse(field, 0); });
    return numbers;
}

std::vector<int> RemoteFields::Indexes() const {
    std::vector<int> indexes = Integers();
    // Must come before `min`, which has no result for an empty range. The list is empty once the
    // last field has been taken.
    RequireRemote(!indexes.empty(), "the order is empty");
    RequireRemote(std::ranges::min(indexes) >= 0, "an index is negative");
    return indexes;
}

const std::string& RemoteFields::Field(std::size_t field) const {
    RequireRemote(field < fields.size(), "a field is missing");
    return fields[field];
}

void RequireRemote(bool holds, std::string_view otherwise) {
    if (!holds) {
        throw std::runtime_error(std::string(otherwise));
    }
}
