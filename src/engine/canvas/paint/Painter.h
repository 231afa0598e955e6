// Turns what an element paints, in its own units, into triangles on the screen.
#pragma once

#include <array>
#include <optional>

#include <boost/container/static_vector.hpp>

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/paint/Atlas.h"

namespace engine {

class DrawList;

struct Ink {
    Color color = kWhite;
    // 0 for a picture; for a distance field, the value on the contour.
    float edge = 0;
    // When the two heights differ, the colour turns into `topColor` between them.
    Color topColor;
    float bottom = 0;
    float top = 0;

    Color At(float height) const { return Lerp(color, topColor, InverseLerp(bottom, top, height)); }
};

inline constexpr float kContour = 0.5f;

class Painter {
public:
    // While it lives, only what lies on the side that `normal` points to is painted.
    class Cut {
    public:
        Cut(Painter& painter, Vector2 point, Vector2 normal);
        Cut(const Cut&) = delete;
        Cut& operator=(const Cut&) = delete;
        ~Cut() { painter.cuts.pop_back(); }

    private:
        Painter& painter;
    };

    Painter(DrawList& list, const Matrix4& localToWorld, const Appearance& appearance);

    bool IsDisabled() const { return appearance.disabled; }
    // The length, in the element's units, that a smooth edge needs outside its contour.
    float Fringe() const { return fringe; }

    // The offsets move the corners, counter-clockwise from the bottom left one.
    void Quad(const Rect& area, const AtlasRegion& region, const Ink& ink, const std::array<Vector2, 4>& offsets = {});
    void Models(const SceneObject& root);
    // Says that what has been painted leaves `area` wholly opaque. It is passed on only where that still holds on the
    // screen: with no fade, wash or cut, and no turn that would make the area lean.
    void Cover(const Rect& area);

    // When set, sprites paint their bare silhouette in this colour.
    std::optional<Color> wash;

private:
    struct Corner {
        Vector2 position{0};
        Vector2 uv{0};
    };
    struct HalfPlane {
        Vector2 point{0};
        Vector2 normal{0};
    };

    static constexpr std::size_t kMostCuts = 5;
    static constexpr std::size_t kMostCorners = 12;
    using Polygon = boost::container::static_vector<Corner, kMostCorners>;

    static Polygon Kept(const Polygon& polygon, const HalfPlane& side);
    void Emit(const Polygon& polygon, const Ink& ink);

    DrawList& list;
    Appearance appearance;
    glm::mat3x2 localToScreen;
    float fringe;
    boost::container::static_vector<HalfPlane, kMostCuts> cuts;
};

}  // namespace engine
