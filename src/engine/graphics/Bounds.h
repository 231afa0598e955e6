#pragma once

#include <array>

#include "engine/math/Math.h"
#include "engine/math/Rect.h"

namespace engine {

// A box whose sides follow the axes.
struct Bounds {
    Vector3 min{0};
    Vector3 max{0};

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Bounds Including(Vector3 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    // The smallest such box around this one after it has been moved.
    Bounds Transformed(const Matrix4& matrix) const;
};

// The six planes around what a camera sees, or around what it shows in `part` of the display, which is given in
// clip space: from (-1, -1) at the bottom left corner to (1, 1) at the top right one.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip, const Rect& part = {Vector2(-1), Vector2(1)});

    // False only when the box lies wholly beyond one of the planes.
    bool Touches(const Bounds& box) const;
    // True only when the whole box lies within the planes.
    bool Contains(const Bounds& box) const;

private:
    std::array<Vector4, 6> planes;
};

}  // namespace engine
