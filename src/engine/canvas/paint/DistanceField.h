// Turns a picture of a shape into distances from its contour, which stay sharp however far they are magnified.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// `coverage` holds rows of `width` values from 0 to 1. The result is in pixels, and negative inside the shape.
std::vector<float> SignedDistances(std::span<const float> coverage, int width);

// How the atlas stores a distance: white, half opaque on the contour and clear at `reach` outside it.
constexpr Color FieldColor(float distance, float reach) {
    return kWhite.WithAlpha(0.5f - distance / (2 * reach));
}

}  // namespace engine
