/*
 * Takes quads in an element's units, trims them and passes them to the draw list as fans in screen
 * units. Quad builds a polygon of four corners, Kept trims it once for each living Cut, and Emit
 * places and colours what is left. The cuts form a stack whose last entry each Cut removes when it
 * dies, so they must end in the reverse of the order they began in. Cover reports opaque areas to
 * the same list.
 */
#include "engine/canvas/paint/Painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

constexpr float kFringePixels = 1.25f;
// A cut along the edge of a quad must not leave triangles that are too thin to see.
constexpr float kSliver = 1e-3f;
constexpr float kLeastVisibleAlpha = 0.004f;

}  // namespace

// No more than kMostCuts may live at once, since the vector has a fixed capacity.
Painter::Cut::Cut(Painter& painter, Vector2 point, Vector2 normal) : painter(painter) {
    painter.cuts.push_back({point, normal});
}

// The fringe turns screen pixels into local units: at 2 pixels per unit it is 0.625. The lower
// limit of 0.01 avoids a division by zero when the element is scaled to nothing.
Painter::Painter(DrawList& list, const Matrix4& localToWorld, const Appearance& appearance)
    : list(list),
      appearance(appearance),
      localToScreen(Vector2(localToWorld[0]) * appearance.zoom, Vector2(localToWorld[1]) * appearance.zoom,
                    Vector2(localToWorld[3]) * appearance.zoom + appearance.shift),
      fringe(kFringePixels / std::max(glm::length(localToScreen[1]), 0.01f)) {
    // The fade goes into the tint once, so the later steps need only look at the tint.
    this->appearance.tint.a *= appearance.fade;
    list.SetClip(appearance.clip);
}

void Painter::Quad(const Rect& area, const AtlasRegion& region, const Ink& ink, const std::array<Vector2, 4>& offsets) {
    // The colour changes evenly with height, so its greatest alpha is at one of the two ends.
    if (area.IsEmpty() ||
        std::max(ink.At(area.min.y).a, ink.At(area.max.y).a) * appearance.tint.a < kLeastVisibleAlpha) {
        return;
    }
    const Rect& uv = region.uv;
    Polygon polygon{{area.min + offsets[0], uv.min},
                    {Vector2(area.max.x, area.min.y) + offsets[1], {uv.max.x, uv.min.y}},
                    {area.max + offsets[2], uv.max},
                    {Vector2(area.min.x, area.max.y) + offsets[3], {uv.min.x, uv.max.y}}};
    // A cut adds at most one corner to a convex polygon, so five cuts make at most nine of the
    // twelve there is room for. Nothing may be left at all.
    for (const HalfPlane& side : cuts) {
        polygon = Kept(polygon, side);
    }
    if (polygon.size() >= 3) {
        list.SetTexture(region.texture);
        Emit(polygon, ink);
    }
}

void Painter::Models(const SceneObject& root) {
    // Scales first and shifts afterwards, as `localToScreen` does.
    const Matrix4 shifted = glm::translate(Matrix4(1), Vector3(appearance.shift, 0));
    list.AddModels(root, glm::scale(shifted, Vector3(appearance.zoom)), appearance.tint.a);
}

void Painter::Cover(const Rect& area) {
    const bool upright = localToScreen[0].y == 0 && localToScreen[1].x == 0;
    if (!upright || wash || !cuts.empty() || appearance.tint.a < 1) {
        return;
    }
    const Vector2 from = localToScreen * Vector3(area.min, 1);
    // A negative scale can swap the two corners, hence min and max. An extent from 10.3 to 50.8
    // shrinks to 11 to 50.
    const Vector2 to = localToScreen * Vector3(area.max, 1);
    // Only whole pixels, which no smooth edge reaches.
    const Rect pixels{glm::ceil(glm::min(from, to)), glm::floor(glm::max(from, to))};
    list.AddCover(pixels.Intersection(appearance.clip));
}

// Walks round the edges, keeping each corner on the wanted side and adding a point where an edge
// crosses the line. The order of the corners is kept, as the fan needs it.
Painter::Polygon Painter::Kept(const Polygon& polygon, const HalfPlane& side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position - side.point, side.normal);
        const float toDepth = glm::dot(to.position - side.point, side.normal);
        if (fromDepth > kSliver) {
            kept.push_back(from);
        }
        if ((fromDepth > kSliver) != (toDepth > kSliver)) {
            // Depths of 3 and -1 cross at t = 0.75. The texture coordinates move by the same
            // share, so the picture is cut and not squeezed.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    return kept;
}

void Painter::Emit(const Polygon& polygon, const Ink& ink) {
    boost::container::static_vector<FlatVertex, kMostCorners> vertices;
    for (const Corner& corner : polygon) {
        // Colours are taken at the corners only and blended between them. A wash replaces the ink,
        // but the tint still applies.
        const Color color = wash.value_or(ink.At(corner.position.y));
        vertices.push_back({.position = Vector3(localToScreen * Vector3(corner.position, 1), 0),
                            .uv = corner.uv,
                            .color = Pixel::From(color * appearance.tint),
                            .glyphEdge = ink.edge});
    }
    list.AddFan({vertices.data(), vertices.size()});
}

}  // namespace engine
