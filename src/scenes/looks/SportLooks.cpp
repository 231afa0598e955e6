/*
 * Paints sports balls by measuring how far a direction lies from the seams, panels or markings and
 * inking what is close enough. The distances are taken on a ball of radius one, so a line's
 * constant is about half its width. None of the looks sets a bearing, so they keep the default and
 * roll with their ball. Only the football needs a prepared layout, which its painter keeps; the
 * others work from the direction alone.
 */
#include <cmath>

#include "scenes/looks/BallPacks.h"
#include "scenes/looks/Brushes.h"

using namespace engine;
using namespace Brushes;

namespace {

constexpr Color kCherry = Color::Hex(0xE0233F);
constexpr Color kLeather = Color::Hex(0xFF851B);
constexpr Color kFelt = Color::Hex(0xDDEA1C);
constexpr Color kPitch = Color::Hex(0x0B9444);
constexpr Color kLagoon = Color::Hex(0x1EC6F2);
constexpr Color kRoyal = Color::Hex(0x2850E8);
constexpr Color kPlum = Color::Hex(0x9A35F0);
constexpr Color kEbony = Color::Hex(0x221E3C);
constexpr Color kSunny = Color::Hex(0xFFD426);

Color Cricket(Vector3 d) {
    constexpr Color kThread = Color::Hex(0xFFF3DC);
    // Twenty-two stitches round the seam, a whole number so that the row closes on itself. The
    // slant follows the distance from the seam and is thus mirrored on its two sides. The added
    // 0.015 makes threads wider than gaps.
    const float stitch = std::sin(22 * std::atan2(d.y, d.z) + 14 * std::abs(d.x)) / 22 + 0.015f;
    const Color seamed = Over(kCherry, kThread, 0.05f - std::abs(d.x));
    // Keeps the stitches within 0.06 of the two circles at 0.19 on either side of the seam.
    return Over(seamed, kThread, std::min(0.06f - std::abs(std::abs(d.x) - 0.19f), stitch));
}

Color Basketball(Vector3 d) {
    // Two straight ribs and a mirrored pair of curved ones, which stand at 0.52 on the equator and
    // bend outward with height.
    const float toRib = std::min({std::abs(d.x), std::abs(d.y), std::abs(std::abs(d.x) - 0.52f - 0.3f * d.y * d.y)});
    return Over(kLeather, Color::Hex(0x4A1E12), 0.045f - toRib);
}

Color Tennis(Vector3 d) {
    // The seam is where the top expression is zero. Dividing by an estimate of its slope turns the
    // value into a rough distance; without it the line would thin out where the slope is steep.
    const float toSeam = std::abs(d.z + 2.4f * (d.x * d.x - d.y * d.y)) / std::hypot(1.0f, 3.4f * std::hypot(d.x, d.y));
    return Over(Over(kFelt, Color::Hex(0xA9BD0A), 0.1f - toSeam), kWhite, 0.065f - toSeam);
}

// The twelve pentagons come first, and then the twenty hexagons.
Cells FootballPanels() {
    constexpr float kPhi = std::numbers::phi_v<float>;
    std::vector<Vector3> pentagons;
    std::vector<Vector3> hexagons;
    // Each of the four sign pairs adds three pentagons and five hexagons, which makes 12 and 20.
    // The centres are all brought to length one, so that no panel gains ground on its neighbours.
    for (const Vector2 sign : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, 1), Vector2(-1, -1)}) {
        const Vector2 p = glm::normalize(sign * Vector2(1, kPhi));
        const Vector2 h = glm::normalize(sign * Vector2(kPhi, 1 / kPhi));
        pentagons.insert(pentagons.end(), {{0, p.x, p.y}, {p.x, p.y, 0}, {p.y, 0, p.x}});
        hexagons.insert(hexagons.end(), {{0, h.x, h.y}, {h.x, h.y, 0}, {h.y, 0, h.x}});
        hexagons.insert(hexagons.end(), {glm::normalize(Vector3(sign, 1)), glm::normalize(Vector3(sign, -1))});
    }
    // Football tells the pentagons by an index below 12, so nothing may be put ahead of them.
    pentagons.insert(pentagons.end(), hexagons.begin(), hexagons.end());
    return Cells(std::move(pentagons));
}

SkinSheet::Painter Football() {
    return [panels = FootballPanels()](Vector3 d) {
        const Cells::Cell panel = panels.At(d);
        return Over(panel.index < 12 ? kPitch : kWhite, Color::Hex(0x0A5C2E), 0.014f - panel.depth);
    };
}

Color Beach(Vector3 d) {
    constexpr std::array kGores{kLagoon, Color::Hex(0xFF5C8A), kLagoon, kSunny};
    const Vector2 point = Vector2(d.x, d.y);
    const float angle = AngleOf(point) + kPi;
    // One quarter turn for each colour. An angle of exactly 2 * kPi would give 4, which the
    // remainder brings back to 0.
    const Color gore = kGores.at(static_cast<std::size_t>(angle / (kPi / 2)) % kGores.size());
    // The sine is zero at the borders between quarters, and taking off 0.42 leaves white strips
    // there: about 65 of each 90 degrees are coloured. The length keeps the edges even from the
    // middle out.
    const float inGore = (std::abs(std::sin(2 * angle)) - 0.42f) * glm::length(point) / 2;
    return Over(Over(kWhite, gore, inGore), kWhite, Disc(point, {0, 0}, 0.22f));
}

// Three strips on each face of a cube, running across those of its neighbours.
Color Volleyball(Vector3 d) {
    const Vector3 size = glm::abs(d);
    const float face = std::max({size.x, size.y, size.z});
    // Projects onto the cube face, from 0 at its middle to 1 at its edge. The axes are taken in a
    // cycle, which turns the strips on neighbouring faces across each other. For (0.9, 0.18, 0.4)
    // the x face wins and 0.18 / 0.9 = 0.2, inside the middle strip.
    const float across = (face == size.x ? size.y : (face == size.y ? size.z : size.x)) / face;
    // The middle one of the three sizes: what is left after the largest and the smallest are taken
    // away.
    const float second = size.x + size.y + size.z - face - std::min({size.x, size.y, size.z});
    // Largest and second are equal on a cube's edge, and 0.7, about one over the root of two,
    // makes their difference a distance.
    const float toSeam = std::min(std::abs(across - 0.3f), (face - second) * 0.7f);
    return Over(across < 0.3f ? kSunny : kRoyal, Color::Hex(0x16267E), 0.02f - toSeam);
}

Color Bowling(Vector3 d) {
    // The second marbling is sampled at another scale and shifted, so its pale veins don't follow
    // the first.
    const Color resin = Lerp(Lerp(Color::Hex(0x6419C4), kPlum, 0.8f + Marble(3.0f * d)), Color::Hex(0xF29BFF),
                             1.2f * Marble(4.0f * d + 2.0f) - 0.2f);
    // The mirrored x makes two holes of the upper disc, while the lower one lies on the middle
    // line and stays single.
    const Vector2 point(std::abs(d.x), d.y);
    const float hole = std::max(Disc(point, {0.22f, 0.3f}, 0.14f), Disc(point, {0, -0.2f}, 0.17f));
    return Over(Over(resin, Color::Hex(0xE9C8FF), hole + 0.03f), Color::Hex(0x1C0B3A), hole);
}

Color EightBall(Vector3 d) {
    const Vector2 point = Vector2(d.x, d.y);
    // Two rings that touch at y = 0.025, since 0.16 - 0.135 and -0.14 + 0.165 agree. A change to
    // one radius or centre must keep that, or the figure comes apart.
    const float toEight =
        std::min(std::abs(Disc(point, {0, 0.16f}, 0.135f)), std::abs(Disc(point, {0, -0.14f}, 0.165f)));
    return Over(Over(kEbony, kWhite, Disc(point, {0, 0}, 0.54f)), kEbony, 0.052f - toEight);
}

}  // namespace

PackLooks SportLooks() {
    // Fields left out take Look's defaults, such as a gloss of 0.8 for the first ball.
    return {{{.color = kCherry, .paint = Cricket},
             {.color = kLeather, .paint = Basketball, .gloss = 0.45f},
             {.color = kFelt, .paint = Tennis, .gloss = 0.25f},
             {.color = kPitch, .paint = Football(), .gloss = 0.6f},
             {.color = kLagoon, .paint = Beach},
             {.color = kRoyal, .paint = Volleyball, .gloss = 0.6f},
             {.color = kPlum, .paint = Bowling, .gloss = 1},
             {.color = kEbony, .paint = EightBall, .gloss = 1}}};
}
