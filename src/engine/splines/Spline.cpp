/*
 * Turns control points into a table of marks, from which places are read by distance. SetPoints
 * lays a cubic curve between each two neighbouring points and samples it, adding up the straight
 * distances between samples. Evaluate finds the two marks around the wanted distance and blends
 * them, so equal steps in percent cover nearly equal lengths however the points are spaced.
 */
#include "engine/splines/Spline.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kMarksToASpan = 16;

// Scaled to the span, so that a short span beside a long one does not overshoot.
Vector3 SlopeAt(const std::vector<Vector3>& points, std::size_t index, float span) {
    // At either end the missing neighbour is the point itself, so that side adds nothing and the
    // slope follows the only span there is.
    const Vector3 before = points[index] - points[index > 0 ? index - 1 : 0];
    const Vector3 after = points[std::min(index + 1, points.size() - 1)] - points[index];
    return Normalized(before + after) * span;
}

}  // namespace

void Spline::SetPoints(std::vector<Vector3> localPoints) {
    if (localPoints.size() < 2) {
        throw std::invalid_argument("A spline needs at least two points.");
    }
    points = std::move(localPoints);
    // The first mark has distance 0; two points give 17 marks in all, three give 33.
    marks = {{0, points.front(), SlopeAt(points, 0, 1)}};
    for (std::size_t from = 0; from + 1 < points.size(); ++from) {
        const Vector3 way = points[from + 1] - points[from];
        const Vector3 leaving = SlopeAt(points, from, glm::length(way));
        const Vector3 arriving = SlopeAt(points, from + 1, glm::length(way));
        // With these factors the curve starts at t = 0 with slope `leaving`, and at t = 1 has
        // moved by exactly `way` with slope `arriving`. Neighbouring spans therefore meet without
        // a corner.
        const Vector3 square = 3.0f * way - 2.0f * leaving - arriving;
        const Vector3 cube = leaving + arriving - 2.0f * way;
        for (int step = 1; step <= kMarksToASpan; ++step) {
            const float t = static_cast<float>(step) / kMarksToASpan;
            const Vector3 position = points[from] + t * (leaving + t * (square + t * cube));
            marks.push_back({marks.back().distance + glm::distance(marks.back().position, position), position,
                             Normalized(leaving + t * (2.0f * square + 3 * t * cube))});
        }
    }
}

Spline::Sample Spline::Evaluate(float percent) const {
    const Transform& own = GetTransform();
    if (marks.empty()) {
        return {own.Position(), own.Rotation()};
    }
    const float distance = Clamp01(percent) * Length();
    // Leaving the first and last mark out of the search keeps both `to` and the mark before it
    // valid, even at distance 0 or at the full length.
    const auto to = std::ranges::lower_bound(marks.begin() + 1, marks.end() - 1, distance, {}, &Mark::distance);
    const Mark& from = *(to - 1);
    const float share = InverseLerp(from.distance, to->distance, distance);
    // The roll is the rightmost factor, so it turns about the path's own direction.
    return {own.TransformPoint(Lerp(from.position, to->position, share)),
            own.Rotation() * LookRotation(Lerp(from.direction, to->direction, share)) * AngleAxis(roll, kForward)};
}

}  // namespace engine
