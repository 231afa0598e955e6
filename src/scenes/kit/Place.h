// Placements by name. A distance is measured inward from the named edge of the parent to the same edge of the box;
// `x` and `y` shift it right and up from the middle. The pivot is always the box's centre.
#pragma once

#include "engine/canvas/RectTransform.h"

namespace Place {

using engine::Placement;

constexpr Placement At(engine::Vector2 anchor, float x, float y, float width, float height) {
    return {anchor, anchor, {x, y}, {width, height}};
}

constexpr Placement Center(float x, float y, float width, float height) {
    return At({0.5f, 0.5f}, x, y, width, height);
}
constexpr Placement Top(float x, float top, float width, float height) {
    return At({0.5f, 1}, x, -top - height / 2, width, height);
}
constexpr Placement Bottom(float x, float bottom, float width, float height) {
    return At({0.5f, 0}, x, bottom + height / 2, width, height);
}
constexpr Placement Left(float left, float y, float width, float height) {
    return At({0, 0.5f}, left + width / 2, y, width, height);
}
constexpr Placement Right(float right, float y, float width, float height) {
    return At({1, 0.5f}, -right - width / 2, y, width, height);
}
constexpr Placement TopLeft(float left, float top, float width, float height) {
    return At({0, 1}, left + width / 2, -top - height / 2, width, height);
}
constexpr Placement TopRight(float right, float top, float width, float height) {
    return At({1, 1}, -right - width / 2, -top - height / 2, width, height);
}
constexpr Placement BottomLeft(float left, float bottom, float width, float height) {
    return At({0, 0}, left + width / 2, bottom + height / 2, width, height);
}
constexpr Placement BottomRight(float right, float bottom, float width, float height) {
    return At({1, 0}, -right - width / 2, bottom + height / 2, width, height);
}

// The whole parent but for the margins.
constexpr Placement Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
constexpr Placement Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

// As wide as the parent but for `side` at both ends.
constexpr Placement TopBand(float top, float height, float side = 0) {
    return {{0, 1}, {1, 1}, {0, -top - height / 2}, {-2 * side, height}};
}
constexpr Placement BottomBand(float bottom, float height, float side = 0) {
    return {{0, 0}, {1, 0}, {0, bottom + height / 2}, {-2 * side, height}};
}

// One of `count` equal columns that fill the parent, with `gap` between them.
constexpr Placement Column(int index, int count, float gap = 0) {
    const float share = 1.0f / static_cast<float>(count);
    const float from = static_cast<float>(index) * share;
    return {{from, 0}, {from + share, 1}, {gap * (from + share / 2 - 0.5f), 0}, {gap * (share - 1), 0}};
}

}  // namespace Place
