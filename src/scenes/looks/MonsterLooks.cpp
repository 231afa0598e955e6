/*
 * Draws cartoon faces on balls from a short description of hide, eyes, mouth and lids. Monster
 * keeps the Face in a painter that lays the mouth on the hide and then the eyes over both, and
 * joins it with a trim of horns, ears or a crest. Features are depths, above zero within, cut to
 * one another with min so that pupils stay under lids and teeth stay inside mouths. The looks
 * sway, which keeps the face toward the viewer.
 */
#include <cmath>

#include "scenes/looks/BallPacks.h"
#include "scenes/looks/Brushes.h"

using namespace engine;
using namespace Brushes;

namespace {

constexpr Color kDark = Color::Hex(0x24123A);
constexpr Color kTongue = Color::Hex(0xFF6B8E);

// One that stands off the middle has a twin on the other side.
struct Eye {
    // x must not be negative: it is compared with the point's distance from the middle line, so a
    // negative one would draw nothing.
    Vector2 center;
    float radius;
};

enum class Mouth { Fangs, Tongue, Teeth, Gasp };

struct Face {
    Color hide;
    std::vector<Eye> eyes;
    Mouth mouth = Mouth::Fangs;
    // How much of each eye the lid covers, and how steeply it falls toward the nose.
    float lid = 0;
    float scowl = 0;
    Color sclera = kWhite;
};

Color WithEye(Color color, const Face& face, const Eye& eye, Vector2 point) {
    const Vector2 local = point - eye.center;
    // Mirrors the point so that one eye serves both sides. Here a negative x lies toward the nose.
    const Vector2 half(std::abs(point.x) - eye.center.x, local.y);
    // The lid's edge is at the top of the eye for a lid of 0 and at its middle for 0.5. With
    // radius 0.29, lid 0.22 and scowl 0.5 it stands 0.16 above the centre, but only 0.02 at the
    // nose side: a frown. A negative scowl tilts it the other way.
    const float belowLid = eye.radius * (1 - 2 * face.lid) + face.scowl * half.x - half.y;
    const float open = std::min(Disc(half, {0, 0}, eye.radius), belowLid);
    // Paired eyes look a little inward and down; an eye in the middle looks only down.
    const Vector2 pupil = Vector2(eye.center.x > 0 ? -0.15f : 0, -0.12f) * eye.radius;
    // The offset changes sign with the side, which undoes the mirroring: both glints lie to the
    // left of their pupils, as from one light.
    const Vector2 glint = pupil + Vector2(point.x < 0 ? 0.18f : -0.18f, 0.2f) * eye.radius;

    // A rim 0.035 wide, painted first so that the sclera covers all but its edge.
    color = Over(color, kDark.WithAlpha(0.75f), open + 0.035f);
    color = Over(color, face.sclera, open);
    color = Over(color, kDark, std::min(open, Disc(half, pupil, 0.54f * eye.radius)));
    return Over(color, kWhite, std::min(open, Disc(half, glint, 0.18f * eye.radius)));
}

// A tooth that hangs from the lip, at `x` and its mirror image.
float Fang(Vector2 point, float x, float lip, float length) {
    // Below the lip, and narrowing to nothing at its length: 0.27 long gives a half width of about
    // 0.12 at the lip. With x at zero the two mirror images fall together into one middle tooth.
    return std::min(lip - point.y, (point.y - lip + length) * 0.45f - std::abs(std::abs(point.x) - x));
}

Color WithMouth(Color color, Mouth mouth, Vector2 point) {
    constexpr float kLip = -0.27f;
    if (mouth == Mouth::Gasp) {
        const float hole = Disc(point, {0, -0.48f}, 0.22f);
        return Over(Over(color, kDark, hole), kTongue, std::min(hole - 0.03f, Disc(point, {0, -0.7f}, 0.19f)));
    }
    // Bends the lip into a smile: at x = 0.5 it lies 0.075 higher than in the middle.
    const Vector2 bent(point.x, point.y - 0.3f * point.x * point.x);
    const float grin = std::min(kLip - bent.y, Disc(bent, {0, -0.12f}, mouth == Mouth::Tongue ? 0.44f : 0.56f));
    color = Over(color, kDark, grin);
    if (mouth == Mouth::Tongue) {
        // Not cut by the grin, so the tongue hangs out over the mouth's lower edge at -0.56. Its
        // dark outline may reach up to the lip, while the tongue itself starts lower.
        const float tongue = std::min(Stroke(point, {0.06f, -0.4f}, {0.08f, -0.6f}, 0.17f), -0.38f - bent.y);
        return Over(Over(color, kDark, std::min(tongue + 0.03f, kLip - bent.y)), kTongue, tongue);
    }
    color = Over(color, kTongue, std::min(grin - 0.03f, Disc(point, {0, -0.78f}, 0.25f)));
    // Two fangs, or a row of five teeth. Those 0.2 long are 0.18 wide at the lip, exactly their
    // spacing, so they touch without overlapping.
    const float teeth =
        mouth == Mouth::Fangs
            ? Fang(bent, 0.27f, kLip, 0.27f)
            : std::max({Fang(bent, 0, kLip, 0.2f), Fang(bent, 0.18f, kLip, 0.2f), Fang(bent, 0.36f, kLip, 0.18f)});
    // Held 0.012 inside the grin, which leaves a thin dark line round the teeth.
    return Over(color, kWhite, std::min(teeth, grin - 0.012f));
}

Look Monster(const Face& face, const Trim& trim, Color trimColor) {
    // Holds its own copy of the face, because the callers pass temporaries.
    const auto paint = [face](Vector3 direction) {
        Color color = WithMouth(face.hide, face.mouth, direction);
        for (const Eye& eye : face.eyes) {
            color = WithEye(color, face, eye, direction);
        }
        return color;
    };
    return {face.hide, paint, Bearing::Sways, 0.45f, 0, 0.2f, trim, trimColor};
}

}  // namespace

PackLooks MonsterLooks() {
    const Trim horns = Trim::Of("horns", {{-40, 0.38f, 0.14f, 16}, {40, 0.38f, 0.14f, -16}});
    const Trim ears = Trim::Of("ears", {{-42, 0.36f, 0.23f, 6}, {42, 0.36f, 0.23f, -6}});
    const Trim crest = Trim::Of("crest", {{-34, 0.28f, 0.15f}, {0, 0.36f, 0.17f}, {34, 0.28f, 0.15f}});

    // An entry off the middle counts for two eyes, so `two` has a single entry and `three` is a
    // pair and one in the middle.
    const std::vector<Eye> one{{{0, 0.27f}, 0.42f}};
    const std::vector<Eye> two{{{0.33f, 0.22f}, 0.29f}};
    const std::vector<Eye> three{{{0.45f, 0.13f}, 0.22f}, {{0, 0.45f}, 0.27f}};
    const std::vector<Eye> four{{{0.22f, 0.5f}, 0.17f}, {{0.36f, 0.1f}, 0.23f}};
    return {{
        Monster({Color::Hex(0xFF4365), two, Mouth::Fangs, 0.22f, 0.5f}, horns, Color::Hex(0x7A1638)),
        Monster({Color::Hex(0xFF8F1F), two, Mouth::Tongue}, ears, Color::Hex(0xE8690C)),
        Monster({Color::Hex(0xFFD426), one, Mouth::Gasp}, crest, Color::Hex(0xFF7A2F)),
        Monster({Color::Hex(0x3BD45E), three, Mouth::Teeth}, ears, Color::Hex(0x17A344)),
        Monster({Color::Hex(0x2CCBF2), two, Mouth::Gasp, 0.36f, -0.15f}, horns, Color::Hex(0x3F5EFF)),
        Monster({Color::Hex(0x4666FF), four, Mouth::Tongue}, crest, Color::Hex(0x2CCBF2)),
        Monster({Color::Hex(0xB24DFF), one, Mouth::Fangs, 0.2f}, horns, Color::Hex(0xFFC92E)),
        Monster({Color::Hex(0x463A80), two, Mouth::Teeth, 0.3f, 0.65f, Color::Hex(0xFFD426)}, crest,
                Color::Hex(0xFFC92E)),
    }};
}
