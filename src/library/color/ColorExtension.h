#pragma once

#include <cmath>

#include "engine/math/Color.h"

namespace Tolva::Extensions::ColorExtension {

// The differences in red, green and blue, added up; alpha plays no part.
inline float ColorDistance(engine::Color color1, engine::Color color2) {
    const engine::Color difference = color1 - color2;
    return std::abs(difference.r) + std::abs(difference.g) + std::abs(difference.b);
}

inline bool isColorsSame(engine::Color color1, engine::Color color2, float sens) {
    return ColorDistance(color1, color2) < sens;
}

}  // namespace Tolva::Extensions::ColorExtension
