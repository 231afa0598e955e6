/*
 * Makes looks of cut stone, metal, mirror tiles and opal. Most of the painters choose a light
 * level for a facet, dent or tile and let Shades turn it into a colour, then draw the borders
 * where the depth is close to zero. Patterns that cover the whole ball come from Cells, made once
 * and kept inside the painter. Differences between facets come from Scatter on their index, so a
 * facet has the same colour at each of its points.
 */
#include <cmath>

#include "engine/math/Hsv.h"
#include "scenes/looks/BallPacks.h"
#include "scenes/looks/Brushes.h"

using namespace engine;
using namespace Brushes;

namespace {

// The shades of one stone or metal.
struct Shades {
    Color deep;
    Color body;
    Color pale;

    // From 0, the deepest, to 1, the palest.
    Color At(float light) const { return light < 0.5f ? Lerp(deep, body, 2 * light) : Lerp(body, pale, 2 * light - 1); }
};

Color Glinting(Color color, Vector3 d) {
    return Over(color, kWhite, std::max(Twinkle(d, {0.42f, 0.36f}, 0.42f), Twinkle(d, {-0.46f, -0.42f}, 0.26f)));
}

// A flat table of that many sides, with a ring of facets falling away from it.
Look CutStone(const Shades& shades, int sides) {
    const auto paint = [shades, sides](Vector3 d) {
        constexpr float kTable = 0.42f;
        const float wedge = 2 * kPi / static_cast<float>(sides);
        // The direction of the nearest side's middle, which gives a whole facet one flat shade.
        // With six sides a wedge is 60 degrees, so a point at 50 counts as 60.
        const float facing = std::round(AngleOf(d) / wedge) * wedge;
        const Vector2 point = Folded(d, sides);
        // Distance to the line that runs from the centre to a corner, where two facets meet.
        const float toCorner = point.y * std::sin(wedge / 2) - point.x * std::cos(wedge / 2);

        // Facets differ by the way they face, and beyond 0.72 they turn darker, as if a second,
        // steeper ring began there.
        const Color crown = shades.At(0.45f + 0.38f * std::cos(facing + 0.7f) - (point.y > 0.72f ? 0.18f : 0));
        const Color cut = Over(crown, shades.At(0.62f + 0.35f * (d.y - d.x)), kTable - point.y);
        // The corner lines count only outside the table. Within it they are replaced by 1, too far
        // away to draw, so the table stays unbroken.
        const float toEdge = std::min(std::abs(point.y - kTable), point.y > kTable ? toCorner : 1);
        return Glinting(Over(cut, shades.pale, 0.018f - toEdge), d);
    };
    return {.color = shades.body, .paint = paint, .bearing = Bearing::Sways, .gloss = 0.8f, .emission = 0.6f};
}

Look Copper() {
    constexpr Shades kCopper{Color::Hex(0xC2561A), Color::Hex(0xFF9448), Color::Hex(0xFFDDBA)};
    const auto hammered = [kCopper, dents = Cells::Even(44)](Vector3 d) {
        const Cells::Cell dent = dents.At(d);
        // Each dent is darker above its centre and lighter below, which reads as a hollow lit from
        // above.
        return kCopper.At(0.55f + 1.1f * (dent.center.y - d.y));
    };
    return {.color = kCopper.body, .paint = hammered, .gloss = 1, .metal = 0.75f};
}

Look Gold() {
    constexpr Shades kGold{Color::Hex(0xD98A00), Color::Hex(0xFFD12E), Color::Hex(0xFFF8C9)};
    const auto minted = [kGold](Vector3 d) {
        // Folding gives five points, with tips at 0.22 / 0.38, or about 0.58, from the centre.
        const auto star = [](Vector2 point) { return 0.22f - glm::dot(Folded(point, 5), Vector2(0.92f, 0.38f)); };
        const Color rimmed = Over(kGold.body, kGold.deep, 0.025f - std::abs(Disc(d, {0, 0}, 0.76f)));
        // The dark star is 0.03 wider and 0.04 lower than the pale one over it, and so looks like
        // its raised edge.
        return Over(Over(rimmed, kGold.deep, star(Vector2(d) + Vector2(0, 0.04f)) + 0.03f), kGold.pale, star(d));
    };
    return {.color = kGold.body, .paint = minted, .bearing = Bearing::Sways, .gloss = 1, .metal = 0.6f};
}

Look Diamond() {
    constexpr Shades kIce{Color::Hex(0x12A8E8), Color::Hex(0x7FE3FF), kWhite};
    const auto faceted = [kIce, facets = Cells::Even(34)](Vector3 d) {
        const Cells::Cell facet = facets.At(d);
        return Over(kIce.At(Scatter(facet.index)), kWhite, 0.012f - facet.depth);
    };
    return {.color = Color::Hex(0x3FD0FA), .paint = faceted, .gloss = 1, .metal = 0.2f, .emission = 0.4f};
}

Look MirrorBall() {
    constexpr Shades kViolet{Color::Hex(0x6A1FD0), Color::Hex(0xBC5CFF), Color::Hex(0xFFE3FF)};
    const auto tiled = [kViolet](Vector3 d) {
        // Sixteen columns round the ball and nine rows from pole to pole. The clamp matters
        // because rounding can push y just past 1, where acos has no answer.
        const Vector2 grid(std::atan2(d.x, d.z) * 8 / kPi + 8, std::acos(std::clamp(d.y, -1.0f, 1.0f)) * 9 / kPi);
        // Distance to the nearest joint as a share of a tile, then scaled by roughly a tile's
        // height, kPi / 9 or 0.35.
        const Vector2 toJoint = (0.5f - glm::abs(glm::fract(grid) - 0.5f)) * 0.35f;
        // The row factor is 17, not 16, because x can come out as exactly 16 at the end of the
        // circle; no two tiles then share a number.
        const Color tile = kViolet.At(0.15f + 0.85f * Scatter(SaturateToInt(grid.x) + 17 * SaturateToInt(grid.y)));
        return Over(tile, Color::Hex(0x4A1496), 0.016f - std::min(toJoint.x, toJoint.y));
    };
    return {.color = kViolet.body, .paint = tiled, .gloss = 1, .metal = 0.3f, .emission = 0.3f};
}

Look BlackOpal() {
    constexpr Color kNight = Color::Hex(0x1D1740);
    const auto flecked = [kNight, flecks = Cells::Even(46)](Vector3 d) {
        const Cells::Cell fleck = flecks.At(d);
        const Color fire = Hsv{glm::fract(Scatter(fleck.index) + 0.4f * d.y), 0.75f, 1}.ToColor();
        // The border takes from 0.05 to 0.19 of a fleck's depth, so flecks vary in size. Adding 50
        // passes all 46 indices and keeps the size apart from the hue.
        return Over(kNight, fire, fleck.depth - 0.05f - 0.14f * Scatter(fleck.index + 50));
    };
    return {.color = Color::Hex(0x2B2450), .paint = flecked, .gloss = 1, .emission = 0.5f};
}

}  // namespace

PackLooks ShinyLooks() {
    return {{
        CutStone({Color::Hex(0x9C0630), Color::Hex(0xF5204F), Color::Hex(0xFFB0C0)}, 6),
        Copper(),
        Gold(),
        CutStone({Color::Hex(0x04703C), Color::Hex(0x14CC6A), Color::Hex(0xBFFFD6)}, 4),
        Diamond(),
        CutStone({Color::Hex(0x1420A8), Color::Hex(0x345CFF), Color::Hex(0xB8D4FF)}, 8),
        MirrorBall(),
        BlackOpal(),
    }};
}
