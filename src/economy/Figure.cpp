/*
 * Formats numbers with std::to_chars straight into the figure's own buffer, and records how much
 * of it counts. A number that does not fit leaves the length at 0, so the figure reads as empty.
 */
#include "economy/Figure.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

template <class... Format>
std::size_t Write(std::array<char, 48>& characters, Format... format) {
    const auto [end, error] = std::to_chars(characters.begin(), characters.end(), format...);
    return error == std::errc() ? static_cast<std::size_t>(end - characters.begin()) : 0;
}

}  // namespace

Figure Figure::Whole(double value) {
    // The balance is written on every bounce, and an integer is far quicker to write.
    constexpr double kSafeAsInteger = 1e18;
    Figure figure;
    // The cast drops the fraction, so -2.7 gives "-2". NaN and infinity fail the comparison and
    // never reach the cast, which is undefined for them.
    figure.length = std::abs(value) < kSafeAsInteger ? Write(figure.characters, static_cast<std::int64_t>(value))
                                                     : Write(figure.characters, value, std::chars_format::fixed, 0);
    return figure;
}

Figure Figure::OneDecimal(float value) {
    Figure figure;
    figure.length = Write(figure.characters, value, std::chars_format::fixed, 1);
    return figure;
}

Figure Figure::Trimmed(float value) {
    Figure figure = OneDecimal(value);
    // Tested after rounding, so 2.96 becomes "3.0" and then "3".
    if (std::string_view(figure).ends_with(".0")) {
        figure.length -= 2;
    }
    return figure;
}
