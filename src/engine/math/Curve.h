// A value over time: cubic pieces between keys, and flat before the first key and after the last. With no key it is 0.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    // In rising time.
    std::vector<Key> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    // Smoothly through (time, value) points, without overshooting any of them.
    static Curve Through(const std::vector<Vector2>& points);

    float Evaluate(float time) const;
};

}  // namespace engine
