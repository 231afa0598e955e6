/*
 * A rectangle held as two corners. Points on the edges are contained, yet a rectangle without
 * width or height counts as empty.
 */
#pragma once

#include "engine/math/Math.h"

namespace engine {

// An upright rectangle; `min` is its bottom left corner.
struct Rect {
    Vector2 min{0};
    Vector2 max{0};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // Rectangles that do not meet give an empty one: x 0..1 with 2..3 gives min 2, max 1.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
