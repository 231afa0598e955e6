/*
 * Rounds by scaling a value until the wanted step is 1, rounding that and scaling back. The
 * half-to-even rule comes from nearbyint under the default rounding mode.
 */
#include "library/math/FloatExtentions.h"

#include <cmath>

#include "engine/math/Math.h"

namespace Tolva::Extensions::FloatExtentions {

int RoundToInt(float val) {
    return engine::SaturateToInt(std::nearbyint(val));
}

float RoundTo(float value, int decimalPlaces) {
    const float scale = std::pow(10.0f, static_cast<float>(decimalPlaces));
    return std::nearbyint(value * scale) / scale;
}

float RoundToSig(float value, int digits) {
    // Zero has no logarithm to take a magnitude from.
    if (value == 0) {
        return 0;
    }
    // A power of ten that brings the digits right behind the point: 1234 gives 10000, the quotient
    // 0.1234 rounds to 0.12 for two digits, and the result is 1200.
    const float magnitude = std::pow(10.0f, std::floor(std::log10(std::abs(value))) + 1);
    return magnitude * RoundTo(value / magnitude, digits);
}

float RoundToNearest(float value, float nearestValue) {
    return std::nearbyint(value / nearestValue) * nearestValue;
}

int RoundToNearestInt(float value, int nearestValue) {
    return engine::SaturateToInt(RoundToNearest(value, static_cast<float>(nearestValue)));
}

float Abs(float f) {
    return std::abs(f);
}

bool IsMultipleOf(float f, float val) {
    return std::fmod(f, val) == 0;
}

bool IsWhole(float f) {
    return IsMultipleOf(f, 1);
}

}  // namespace Tolva::Extensions::FloatExtentions
