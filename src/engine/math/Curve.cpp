/*
 * Builds and evaluates cubic curves from keys that carry a slope. Through gives each key one
 * slope, taken from the straight lines on either side, and Evaluate blends the two keys around a
 * time.
 */
#include "engine/math/Curve.h"

namespace engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // With two points both slopes equal that of the line, and the cubic becomes the line itself.
    return Through({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Through(const std::vector<Vector2>& points) {
    const auto slopeAfter = [&](std::size_t i) {
        // Past the last point, or where two points share a time, the slope is 0 rather than a
        // division by zero.
        const Vector2 step = i + 1 < points.size() ? points[i + 1] - points[i] : Vector2(0);
        return step.x > 0 ? step.y / step.x : 0.0f;
    };
    Curve curve;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float before = slopeAfter(i > 0 ? i - 1 : i);
        const float after = i + 1 < points.size() ? slopeAfter(i) : before;
        // The harmonic mean, and a level tangent at a peak, keep each piece between its two keys.
        const float slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
        curve.keys.push_back({points[i].x, points[i].y, slope, slope});
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // The first key later than `time`, so `span` below is above zero even when two keys share a
    // time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

}  // namespace engine
