/*
 * Small pure functions that measure depths, bend coordinates and make patterns for painting a
 * ball. A skin folds or turns a point, takes a depth from a shape or a cell, and gives it to Over
 * to lay on colour.
 */
#include "scenes/looks/Brushes.h"

#include <cmath>

using namespace engine;

namespace Brushes {

Color Over(Color under, Color ink, float depth) {
    constexpr float kEdge = 0.03f;
    // The edge fades in from -0.015 to 0.015, with half the ink at depth 0.
    return Lerp(under, ink.WithAlpha(1), ink.a * Clamp01(0.5f + depth / kEdge));
}

float Disc(Vector2 point, Vector2 center, float radius) {
    return radius - glm::distance(point, center);
}

float Stroke(Vector2 point, Vector2 from, Vector2 to, float halfWidth) {
    // The two ends must differ, for the share along the line is divided by their squared distance.
    return Disc(point, Lerp(from, to, glm::dot(point - from, to - from) / SquaredLength(to - from)), halfWidth);
}

float Twinkle(Vector2 point, Vector2 center, float size) {
    // The points reach out to `size` along the axes, but only a quarter of it along x and y on the
    // diagonals.
    const Vector2 roots = glm::sqrt(glm::abs(point - center) / size);
    return (1 - roots.x - roots.y) * size * 0.7f;
}

Vector2 Turned(Vector2 point, float degrees) {
    return AngleAxis(degrees, kForward) * Vector3(point, 0);
}

float AngleOf(Vector2 point) {
    return std::atan2(point.x, point.y);
}

Vector2 Folded(Vector2 point, int count) {
    // With 5 wedges of 72 degrees, 100 becomes 28, and 50 becomes -22 and is mirrored to 22.
    const float angle = std::abs(std::remainder(AngleOf(point), 2 * kPi / static_cast<float>(count)));
    return glm::length(point) * Vector2(std::sin(angle), std::cos(angle));
}

float Marble(Vector3 point) {
    const Vector3 bent = point + 0.9f * glm::sin(1.3f * Vector3(point.y, point.z, point.x) + Vector3(0.4f, 2.1f, 4.3f));
    // The sum of the three products never exceeds 1.5, hence the divisor.
    return glm::dot(glm::sin(bent), glm::cos(Vector3(bent.z, bent.x, bent.y))) / 1.5f;
}

Cells Cells::Even(int count) {
    constexpr float kGoldenAngle = 2.399963f;
    std::vector<Vector3> spiral;
    for (int index = 0; index < count; ++index) {
        const auto step = static_cast<float>(index);
        const float y = 1 - (2 * step + 1) / static_cast<float>(count);
        const float radius = std::sqrt(1 - y * y);
        spiral.emplace_back(radius * std::cos(step * kGoldenAngle), y, radius * std::sin(step * kGoldenAngle));
    }
    return Cells(std::move(spiral));
}

Cells::Cell Cells::At(Vector3 direction) const {
    const auto nearest =
        std::ranges::max_element(centers, {}, [direction](Vector3 c) { return glm::dot(c, direction); });
    float depth = 1;
    for (const Vector3& other : centers) {
        if (&other != &*nearest) {
            // For unit vectors this is the sine of the angle to the border with that neighbour.
            // Centres must differ, or the normal has no direction, and there must be at least one.
            depth = std::min(depth, glm::dot(direction, glm::normalize(*nearest - other)));
        }
    }
    return {static_cast<int>(nearest - centers.begin()), *nearest, depth};
}

float Scatter(int number) {
    return glm::fract(437.585f * std::sin(12.9898f * static_cast<float>(number) + 1));
}

}  // namespace Brushes
