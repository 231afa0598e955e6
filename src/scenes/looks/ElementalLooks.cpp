/*
 * Builds a pack of eight looks whose painters turn a direction on the ball into a colour. A
 * painter starts from a ground colour and lays shapes over it, the later ones covering the
 * earlier, so the order of the Over calls is part of the picture. A shape is a signed depth, above
 * zero within and zero on its edge: min cuts shapes, max joins them, and an added constant widens
 * them. The fire and the sun also carry spikes, which are made here along with the looks.
 */
#include <cmath>

#include "scenes/looks/BallPacks.h"
#include "scenes/looks/Brushes.h"

using namespace engine;
using namespace Brushes;

namespace {

constexpr Color kFlame = Color::Hex(0xF5302E);
constexpr Color kAmber = Color::Hex(0xFF8F1F);
constexpr Color kSpark = Color::Hex(0xFFD91F);
constexpr Color kForest = Color::Hex(0x149A47);
constexpr Color kFrost = Color::Hex(0x38C4F5);
constexpr Color kOcean = Color::Hex(0x2450EE);
constexpr Color kNebula = Color::Hex(0xA83DFA);
constexpr Color kLava = Color::Hex(0xFF5A14);
constexpr Color kCream = Color::Hex(0xFFF6C4);

// Round below, and drawn out into a tip that leans a little.
float Tongue(Vector2 point, Vector2 foot, float radius) {
    // In units of the radius, so that one outline serves every size of tongue.
    const Vector2 local = (point - foot) / radius;
    const float rise = std::max(local.y, 0.0f);
    const float side = std::abs(local.x - 0.16f * std::sin(2.6f * rise));
    // The half circle and the tip are both one radius wide at the foot, so they join without a
    // step. The tip closes where the cosine reaches zero, about 2.09 radii up: a radius of 0.58
    // from a foot at -0.28 ends near 0.93. Capping the angle at kPi keeps the cosine from rising
    // again and starting a second tongue higher up.
    return radius * (local.y < 0 ? 1 - glm::length(local) : 0.8f * (std::cos(std::min(rise * 0.75f, kPi)) - side));
}

Color Fire(Vector3 d) {
    const Vector2 point = d;
    // Largest first, since each smaller tongue must land on the one before it. The feet sink as
    // the radii shrink, so the inner tongues sit low in the outer one.
    const Color outer = Over(kFlame, kAmber, Tongue(point, {0, -0.28f}, 0.58f));
    return Over(Over(outer, kSpark, Tongue(point, {0, -0.38f}, 0.38f)), kCream, Tongue(point, {0, -0.48f}, 0.19f));
}

Color Sun(Vector3 d) {
    const Vector2 point = d;
    const Color corona = Lerp(Color::Hex(0xFFB321), Color::Hex(0xFF7A14), glm::length(point) * 2 - 0.9f);
    // The edge swings between 0.46 and 0.58 in eight waves, whose crests are 45 degrees apart like
    // the spikes from Rays. A change to one count needs the same change to the other.
    const float flare = 0.52f + 0.06f * std::cos(8 * AngleOf(point));
    return Over(Over(corona, kSpark, Disc(point, {0, 0}, flare)), kCream, Disc(point, {0, 0}, 0.28f));
}

// Two wedges, point to point about the centre.
float Bolt(Vector2 point) {
    const auto wedge = [](Vector2 p) {
        // Three half planes cut a triangle with corners near (-0.48, -0.13), (0.06, -0.13) and
        // (0.22, 0.8). Both slanted normals are about one long, which keeps the result a true
        // distance.
        return std::min({p.y + 0.13f, glm::dot(p - Vector2(-0.48f, -0.13f), Vector2(0.8f, -0.6f)),
                         glm::dot(p - Vector2(0.22f, 0.8f), Vector2(-0.985f, 0.17f))});
    };
    // Negating the point gives the half turn of the wedge, and the larger depth joins the two.
    return std::max(wedge(point), wedge(-point));
}

Color Lightning(Vector3 d) {
    // The same bolt twice: widened by 0.08 in cream, then by 0.015 in the dark colour, which
    // leaves a cream rim 0.065 wide.
    return Over(Over(kSpark, kCream, Bolt(d) + 0.08f), Color::Hex(0x33296B), Bolt(d) + 0.015f);
}

Color Leaf(Vector3 d) {
    const Vector2 upright = Turned(d, 35);
    // Mirrored about the midrib, so one disc and one set of side veins serve both halves. The disc
    // reaches x = -0.42 + 0.86 = 0.44, and with its reflection it makes a pointed blade.
    const Vector2 point(std::abs(upright.x), upright.y);
    // Takes the side from the unmirrored x, because the mirrored one no longer tells left from
    // right.
    const Color blade = upright.x < 0 ? Color::Hex(0xC4F76A) : Color::Hex(0x8BE648);
    const Color leaf = Over(kForest, blade, Disc(point, {-0.42f, 0.06f}, 0.86f));
    return Over(
        leaf, kForest,
        std::max({Stroke(point, {0, -0.8f}, {0, 0.48f}, 0.035f), Stroke(point, {0, -0.36f}, {0.25f, -0.1f}, 0.028f),
                  Stroke(point, {0, 0}, {0.22f, 0.24f}, 0.028f)}));
}

Color Ice(Vector3 d) {
    // Folding brings all six sectors onto one arm, so the strokes below are drawn once and show
    // six times.
    const Vector2 arm = Folded(d, 6);
    const Color glacier = Lerp(Color::Hex(0x109FE6), Color::Hex(0x8FE9FF), glm::length(arm) * 1.6f - 0.7f);
    return Over(glacier, kWhite,
                std::max({Stroke(arm, {0, 0}, {0, 0.74f}, 0.06f), Stroke(arm, {0, 0.4f}, {0.19f, 0.57f}, 0.05f),
                          Disc(arm, {0, 0}, 0.17f)}));
}

Color Water(Vector3 d) {
    // Above zero under a wavy line, so each call fills everything below its level. The levels must
    // be painted from the top down, or a high one would bury those beneath it.
    const auto below = [d](float level, float phase) { return level + 0.1f * std::sin(5.5f * d.x + phase) - d.y; };
    // Shares its phase with the next layer, so the white stays an even 0.12 deep along the whole
    // wave.
    Color color = Over(Color::Hex(0xA6DCFF), kWhite, below(0.52f, 0));
    color = Over(color, Color::Hex(0x3C8CFF), below(0.4f, 0));
    color = Over(color, kOcean, below(0.02f, 2.2f));
    color = Over(color, Color::Hex(0x1A34C4), below(-0.42f, 4.1f));
    return Over(color, Color::Hex(0xCDEBFF),
                std::max({0.025f - std::abs(Disc(d, {0.32f, -0.25f}, 0.12f)), Disc(d, {0.1f, -0.52f}, 0.055f),
                          Disc(d, {-0.36f, -0.2f}, 0.07f)}));
}

Color Cosmos(Vector3 d) {
    const float radius = std::hypot(d.x, d.y);
    // Twice the angle makes two arms, and the radius term winds them. The factor on the angle has
    // to be whole, or a seam would show where the angle wraps.
    const float arm = glm::smoothstep(-0.3f, 0.9f, std::sin(2 * AngleOf(d) - 9 * radius));
    Color color = Lerp(Color::Hex(0x4A14A8), Lerp(Color::Hex(0xFF8AE8), kNebula, radius * 1.2f), arm);
    // Fades from full white at radius 0.1 to none at 0.3, which also hides the middle, where the
    // angle means nothing.
    color = Lerp(color, kWhite, 1.5f - 5 * radius);
    return Over(color, kWhite,
                std::max({Twinkle(d, {0.5f, 0.38f}, 0.26f), Twinkle(d, {-0.55f, -0.3f}, 0.22f),
                          Disc(d, {-0.3f, 0.62f}, 0.04f), Disc(d, {0.3f, -0.66f}, 0.045f)}));
}

SkinSheet::Painter Magma() {
    // The cells are made once and kept in the painter, not built again for every point.
    return [plates = Cells::Even(15)](Vector3 d) {
        // The marbling bends the borders of the plates. It pushes the point off the sphere, hence
        // the normalizing before the lookup.
        const Cells::Cell plate = plates.At(glm::normalize(d + 0.08f * Marble(5.0f * d)));
        const Color crust = Lerp(Color::Hex(0x8A1E1E), Color::Hex(0x2B2238), plate.depth * 9 - 0.45f);
        // Depth is small near a plate's border: lava fills the cracks below 0.055, and the
        // brighter line below 0.02 runs down their middle.
        return Over(Over(crust, kLava, 0.055f - plate.depth), kSpark, 0.02f - plate.depth);
    };
}

Trim Rays() {
    constexpr int kCount = 8;
    std::vector<Spike> rays;
    rays.reserve(kCount);
    for (int ray = 0; ray < kCount; ++ray) {
        rays.push_back({45 * static_cast<float>(ray), 0.28f, 0.16f});
    }
    return Trim::Of("rays", rays);
}

}  // namespace

PackLooks ElementalLooks() {
    // A side flame's lean works against its angle, so it stands closer to upright: -42 + 24 leaves
    // 18 degrees to the left.
    const Trim flames = Trim::Of("flames", {{0, 0.42f, 0.26f, 6}, {-42, 0.32f, 0.18f, 24}, {44, 0.28f, 0.17f, -22}});
    // The first two go by position and so depend on the order of the fields in Look.
    return {{{kFlame, Fire, Bearing::Sways, 0.4f, 0, 0.7f, flames, kFlame},
             {kAmber, Sun, Bearing::Spins, 0.4f, 0, 0.7f, Rays(), kAmber},
             {.color = kSpark, .paint = Lightning, .bearing = Bearing::Sways, .emission = 0.3f},
             {.color = kForest, .paint = Leaf, .bearing = Bearing::Sways, .gloss = 0.6f},
             {.color = kFrost, .paint = Ice, .bearing = Bearing::Spins, .gloss = 1, .emission = 0.3f},
             {.color = kOcean, .paint = Water, .bearing = Bearing::Sways, .gloss = 1},
             {.color = kNebula, .paint = Cosmos, .bearing = Bearing::Spins, .emission = 0.6f},
             {.color = kLava, .paint = Magma(), .gloss = 0.3f, .emission = 0.7f}}};
}
