// A number as the interface writes it. It never allocates, and is true far beyond the range of an int.
#pragma once

#include <array>
#include <string_view>

class Figure {
public:
    // Cut toward zero.
    static Figure Whole(double value);
    static Figure OneDecimal(float value);
    // "3.5", but "3" for 3.0.
    static Figure Trimmed(float value);

    operator std::string_view() const { return {characters.data(), length}; }  // NOLINT(*-explicit-*)

private:
    // Room for the largest float written out in full.
    std::array<char, 48> characters{};
    std::size_t length = 0;
};
