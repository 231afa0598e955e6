/*
 * Formulas for round solids and circles, usable in constant expressions, and a test of a point
 * against a view volume.
 */
#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/math/Plane.h"

namespace Tolva::Helpers::GeometryHelper {

constexpr float SphereVolumeFromRadius(float r) {
    return r * r * r * (4 * engine::kPi / 3);
}

constexpr float SphereSurfaceAreaFromRadius(float r) {
    return r * r * (4 * engine::kPi);
}

constexpr float CircleCircumferenceFromRadius(float r) {
    return r * (2 * engine::kPi);
}

constexpr float CircleAreaFromRadius(float r) {
    return r * r * engine::kPi;
}

constexpr float ConeVolume(float r, float h) {
    // A third of the cylinder with the same base: radius 3 and height 4 give 12 pi, about 37.7.
    return CircleAreaFromRadius(r) * (h / 3);
}

// Whether the point lies in the view volume that the first six planes enclose.
inline bool TestPlanesPoint(std::span<const engine::Plane> planes, engine::Vector3 point) {
    constexpr std::size_t kSides = 6;
    // Taking the first six of a shorter span would be undefined, hence the throw. Planes after the
    // sixth are ignored.
    if (planes.size() < kSides) {
        throw std::invalid_argument("A view volume has six planes");
    }
    // The positive side of each plane must face inwards. A point exactly on a plane has distance 0
    // and counts as inside.
    return std::ranges::none_of(planes.first(kSides),
                                [point](engine::Plane plane) { return plane.SignedDistance(point) < 0; });
}

}  // namespace Tolva::Helpers::GeometryHelper
