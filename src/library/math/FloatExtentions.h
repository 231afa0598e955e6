// Rounding and tests on floats. Every rounding sends a half to the even neighbour, and a result that is an int stops
// at the ends of its range.
#pragma once

namespace Tolva::Extensions::FloatExtentions {

int RoundToInt(float val);
// Negative places round to tens, hundreds and so on.
float RoundTo(float value, int decimalPlaces);
float RoundToSig(float value, int digits);
float RoundToNearest(float value, float nearestValue);
int RoundToNearestInt(float value, int nearestValue);

float Abs(float f);
bool IsMultipleOf(float f, float val);
bool IsWhole(float f);

constexpr bool IsBetween(float f, float min, float max) {
    return min < f && f < max;
}

constexpr bool IsBetweenInclusive(float f, float min, float max) {
    return min <= f && f <= max;
}

// Zero counts as positive.
constexpr bool IsPositive(float f) {
    return f >= 0;
}

constexpr int Sign(float f, bool allowZero = false) {
    if (allowZero && f == 0) {
        return 0;
    }
    return IsPositive(f) ? 1 : -1;
}

constexpr float Reciprocal(float f) {
    return 1 / f;
}

}  // namespace Tolva::Extensions::FloatExtentions
