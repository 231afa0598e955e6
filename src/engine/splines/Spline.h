// A smooth path through control points in its object's space. A place on it is a share of its length, from 0 to 1.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Spline final : public Component {
public:
    struct Sample {
        Vector3 position{0};
        // Its +z runs along the path.
        Quaternion rotation = kNoRotation;
    };

    // Turns every sample about the path, in degrees.
    float roll = 0;

    // Throws for fewer than two.
    void SetPoints(std::vector<Vector3> localPoints);

    // These three are in world space, and expect an object that is not scaled.
    Vector3 PointPosition(std::size_t index) const { return GetTransform().TransformPoint(points.at(index)); }
    float Length() const { return marks.empty() ? 0 : marks.back().distance; }
    Sample Evaluate(float percent) const;

private:
    struct Mark {
        float distance;
        Vector3 position;
        Vector3 direction;
    };

    std::vector<Vector3> points;
    std::vector<Mark> marks;
};

}  // namespace engine
