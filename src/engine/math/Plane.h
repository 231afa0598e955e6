#pragma once

#include "engine/math/Math.h"

namespace engine {

struct Plane {
    // Of unit length.
    Vector3 normal = kUp;
    float distance = 0;

    // Positive on the side that the normal points to.
    float SignedDistance(Vector3 point) const { return glm::dot(normal, point) + distance; }
};

}  // namespace engine
