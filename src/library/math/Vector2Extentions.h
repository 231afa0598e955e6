/*
 * Replaces single components of a plane vector, lifts it to three dimensions or turns it, and
 * returns the result as a new value.
 */
#pragma once

#include "engine/math/Math.h"

namespace Tolva::Extensions::Vector2Extentions {

constexpr engine::Vector2 SetX(engine::Vector2 v, float x) {
    return {x, v.y};
}

constexpr engine::Vector2 SetY(engine::Vector2 v, float y) {
    return {v.x, y};
}

constexpr engine::Vector3 SetZ(engine::Vector2 v, float z) {
    return {v.x, v.y, z};
}

// Counter-clockwise.
inline engine::Vector2 Rotate(engine::Vector2 vector, float angleInDegrees) {
    const float cosine = glm::cos(glm::radians(angleInDegrees));
    const float sine = glm::sin(glm::radians(angleInDegrees));
    // The usual rotation matrix: 90 degrees takes (1, 0) to (0, 1).
    return {cosine * vector.x - sine * vector.y, sine * vector.x + cosine * vector.y};
}

}  // namespace Tolva::Extensions::Vector2Extentions
