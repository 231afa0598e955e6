/*
 * Paints rounded boxes out of round sprites in the shared atlas: a disc, a soft disc and a ring.
 * PaintSliced cuts such a sprite through its centre and pulls the quarters apart, so one small
 * field serves a box of any size. Paint layers shadow, lip, face and border from back to front,
 * and must set `disc` before PaintLip or PaintRounded uses it. The regions are looked up on first
 * use and kept as pointers in mutable members, since painting is const.
 */
#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/paint/Painter.h"
#include "engine/canvas/paint/SpriteArt.h"
#include "engine/core/Shared.h"

namespace engine {
namespace {

// The shadow falls downward by this share of its reach.
constexpr float kShadowDrop = 0.55f;
// What a corner's arc leaves of its square at the half-way point: 1 - 1/sqrt(2) of the radius.
constexpr float kCornerInset = 0.2929f;

// A disc that fades out over the outer `softness` of its radius.
const AtlasRegion& SoftDisc(float softness) {
    constexpr float kSteps = 6;
    // Rounds to sixths, so that at most six discs are ever made: 0.45 gives 3/6. The least is 1/6,
    // because a softness of 0 would give smoothstep two equal edges.
    const float rounded = std::max(1.0f, std::round(Clamp01(softness) * kSteps)) / kSteps;
    // The name holds the rounded softness, so equal steps find the same square. With the atlas's
    // edge of one pixel all round, 62 becomes 64, a whole number of shelf steps.
    return Shared<Atlas>().Square(fmt::format("soft disc {}", rounded), 62, [rounded](Vector2 point) {
        return kWhite.WithAlpha(1 - glm::smoothstep(1 - rounded, 1.0f, glm::length(point)));
    });
}

// Pulls the four quarters of a round sprite apart, so that they become the corners of `area`.
void PaintSliced(Painter& painter, const Rect& area, float corner, const AtlasRegion& region, Ink ink, bool hollow) {
    // Along each axis an area from 0 to 100 with a corner of 20 gives the stops 0, 20, 80 and 100.
    const std::array<Vector2, 4> stops{area.min, area.min + corner, area.max - corner, area.max};
    // The middle strips begin and end at 0.5, so they stretch the sprite's centre line and the
    // corners keep their shape.
    constexpr std::array kShares{0.0f, 0.5f, 0.5f, 1.0f};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (!hollow || row != 1 || column != 1) {
                painter.Quad({{stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}},
                             region.Part({{kShares[column], kShares[row]}, {kShares[column + 1], kShares[row + 1]}}),
                             ink);
            }
        }
    }
}

// Needs a radius above 0, which it divides by.
void PaintRounded(Painter& painter, const Rect& area, float radius, const AtlasRegion& field, const Ink& ink,
                  bool hollow = false) {
    // The field ends at 1.2 times the radius, so the fringe may not pass a fifth of it.
    const float fringe = std::min(painter.Fringe(), radius * (kShapeFieldScale - 1));
    // Half the share of the field that is shown. A radius of 10 and a fringe of 1 give 1.1 / 1.2 /
    // 2 = 0.458, so the field is used from 0.042 to 0.958.
    const float used = (1 + fringe / radius) / kShapeFieldScale / 2;
    PaintSliced(painter, {area.min - fringe, area.max + fringe}, radius + fringe,
                field.Part({Vector2(0.5f - used), Vector2(0.5f + used)}), ink, hollow);
}

class BoxArt final : public Sprite::Art {
public:
    explicit BoxArt(const BoxStyle& style) : style(style) {}

    void Paint(Painter& painter, const Rect& area, Color color) const override {
        // Heights grow upward, so the lip takes the lowest part of the area and the face the rest.
        const Rect face{area.min + Vector2(0, style.lip), area.max};
        if (face.IsEmpty()) {
            return;
        }
        // Corners may not overlap, so half the shorter side is the limit: a face of 100 by 40 with
        // a radius of 30 gets 20.
        const float radius = std::min({std::max(style.radius, style.border), face.Size().x / 2, face.Size().y / 2});
        if (!disc) {
            disc = &RingField(1);
        }
        const bool opaque = style.color.a * color.a >= 1;
        // A sharp box would divide by zero in PaintRounded. Its one quad takes the disc's centre
        // point throughout, which is opaque, and the ink's edge of 0 draws it as a plain picture.
        if (radius <= 0) {
            painter.Quad(face, disc->Part({Vector2(0.5f), Vector2(0.5f)}), {style.color * color});
            if (opaque) {
                painter.Cover(face);
            }
            return;
        }
        if (!painter.wash) {
            PaintShadow(painter, area, radius, color.a);
            PaintLip(painter, area, radius, color);
        }
        // The sheen takes over the face's alpha, so the gradient changes the colour but not the
        // opacity.
        const Color top = Lerp(style.color, style.sheenColor.WithAlpha(style.color.a), style.sheen);
        PaintRounded(painter, face, radius, *disc,
                     {style.color * color, kContour, top * color, face.min.y, face.max.y});
        if (opaque) {
            // The largest upright rectangle inside the rounded one touches each corner's arc half way round it.
            painter.Cover({face.min + radius * kCornerInset + painter.Fringe(),
                           face.max - radius * kCornerInset - painter.Fringe()});
        }
        PaintBorder(painter, face, radius, color);
    }

private:
    void PaintShadow(Painter& painter, const Rect& area, float radius, float alpha) const {
        if (style.shadow <= 0) {
            return;
        }
        if (!softDisc) {
            // The fade is twice as wide as the shadow and centred on the box's contour. A radius
            // of 30 and a shadow of 10 give 20 / 40 = 0.5, so it runs from 20 to 40.
            softDisc = &SoftDisc(2 * style.shadow / (radius + style.shadow));
        }
        const Vector2 drop(0, style.shadow * kShadowDrop);
        PaintSliced(painter, {area.min - style.shadow - drop, area.max + style.shadow - drop}, radius + style.shadow,
                    *softDisc, {style.shadowColor.WithAlpha(style.shadowColor.a * alpha)}, true);
    }

    // Reaches under the face as little as it can, since the overlap shows while the box fades.
    void PaintLip(Painter& painter, const Rect& area, float radius, Color color) const {
        if (style.lip <= 0) {
            return;
        }
        const Ink ink{style.lipColor * color, kContour};
        const float top = area.min.y + style.lip + painter.Fringe();
        const Vector2 left(area.min.x + radius, top);
        const Vector2 right(area.max.x - radius, top);
        // Each lower corner is cut along the chord of the face's arc, from the joint outward and
        // up at 45 degrees. Both cuts end with the round of the loop, before the next corner sets
        // its own.
        for (const auto& [joint, outward] : {std::pair(left, -1.0f), std::pair(right, 1.0f)}) {
            const Painter::Cut corner(painter, joint, {outward, 0});
            const Painter::Cut belowTheChord(painter, joint, {outward, -1});
            PaintRounded(painter, area, radius, *disc, ink);
        }
        // The strip between the joints meets the corner pieces without overlapping them, so a
        // translucent lip is not painted twice there.
        const Painter::Cut fromLeft(painter, left, {1, 0});
        const Painter::Cut toRight(painter, right, {-1, 0});
        const Painter::Cut belowTheFace(painter, left, {0, -1});
        PaintRounded(painter, area, radius, *disc, ink);
    }

    void PaintBorder(Painter& painter, const Rect& face, float radius, Color color) const {
        if (style.border <= 0) {
            return;
        }
        // The ring's thickness is a share of the radius, so a new radius needs another field.
        // Paint never comes here with a radius of 0, so the first call always fetches one.
        if (radius != ringRadius) {
            ringRadius = radius;
            ring = &RingField(style.border / radius);
        }
        const Color top = style.borderColor * color;
        const Color bottom = style.borderFades ? top.WithAlpha(0) : top;
        // The gradient spans the upper half of the face, so a fading border is clear from the
        // middle down.
        PaintRounded(painter, face, radius, *ring, {bottom, kContour, top, face.Center().y, face.max.y}, true);
    }

    BoxStyle style;
    mutable const AtlasRegion* disc = nullptr;
    mutable const AtlasRegion* softDisc = nullptr;
    mutable const AtlasRegion* ring = nullptr;
    mutable float ringRadius = 0;
};

}  // namespace

Sprite Sprite::Box(const BoxStyle& style) {
    return Sprite(std::make_shared<BoxArt>(style));
}

}  // namespace engine
