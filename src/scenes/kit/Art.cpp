/*
 * Draws the shared sprites from code: boxes for surfaces, distance functions for the star and
 * ticket, and per-point pictures for soft light. Richer art stacks these as layers from back to
 * front, each with a colour, a scale and an offset, and often repeats one shape slightly lower and
 * darker to give it thickness. Tones pass through a single colour table, so a button's face, its
 * lip and the ink on it stay matched.
 */
#include "scenes/kit/Art.h"

#include <array>
#include <cmath>

using namespace engine;

namespace Art {
namespace {

constexpr Color kDeepGold = Color::Hex(0xD98400);
constexpr Color kPaleGold = Color::Hex(0xFFE58A);

// Shadows lean toward the ink's blue, which keeps them from looking dirty.
Color Shaded(Color color, float amount) {
    // The ink takes the colour's own alpha, so only the hue and brightness shift.
    return Lerp(color, Color::Hex(0x14103A, color.a), amount);
}

Vector2 Turned(Vector2 point, float degrees) {
    return AngleAxis(degrees, kForward) * Vector3(point, 0);
}

// Negative inside, positive outside. Mirroring into one quarter lets a single corner and a single
// notch serve all sides. The rounded box reaches 0.74 + 0.14 = 0.88 by 0.56, and `max` then cuts a
// circle of radius 0.19 out of each short end. Turning the point by -18 degrees tilts the ticket
// by 18.
float TicketDistance(Vector2 point) {
    const Vector2 folded = glm::abs(Turned(point, -18));
    const Vector2 outside = folded - Vector2(0.74f, 0.42f);
    const float body = glm::length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f) - 0.14f;
    return std::max(body, 0.19f - glm::distance(folded, Vector2(0.9f, 0)));
}

// Every point is folded into one tenth of the star, where a single edge runs from a tip to a notch.
float StarDistance(Vector2 point) {
    constexpr float kTenth = kPi / 5;
    // Moves the star down to balance it: the top tip then reaches 0.94 and the lower ones about
    // -0.91.
    point.y += 0.07f;
    // Angles count from straight up. The remainder leaves -36 to 36 degrees and `abs` folds the
    // halves together, so 0 is a tip and 36 is a notch.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * kTenth));
    const Vector2 tip(0, 0.88f);
    const Vector2 edge = 0.42f * Vector2(std::sin(kTenth), std::cos(kTenth)) - tip;
    const Vector2 fromTip = glm::length(point) * Vector2(std::sin(angle), std::cos(angle)) - tip;
    const float distance = glm::length(fromTip - edge * Clamp01(glm::dot(fromTip, edge) / SquaredLength(edge)));
    // The cross product tells the side of the edge: at the centre it is negative, which means
    // inside. Taking 0.13 off then grows the shape and rounds its tips.
    return std::copysign(distance, edge.x * fromTip.y - edge.y * fromTip.x) - 0.13f;
}

Sprite StarShape() {
    return Sprite::Shape("star", StarDistance);
}

// The side of a sphere that is turned away from the light.
Sprite SphereShade() {
    return Sprite::Picture("sphere shade", 126, [](Vector2 point) {
        const float inside = 1 - glm::smoothstep(0.97f, 1.0f, glm::length(point));
        // The light sits at the upper left. The centre is about 0.48 away from it, under 0.55, and
        // so stays clear, while the far rim darkens.
        return kWhite.WithAlpha(inside * glm::smoothstep(0.55f, 1.55f, glm::distance(point, Vector2(-0.3f, 0.38f))));
    });
}

// A raised face runs from its own colour at the bottom to a brighter one at the top.
struct Shades {
    Color bottom;
    Color top;
};

Shades Swatch(Tone tone) {
    // In the order of Tone, which serves as the index. A new tone needs its entry here, or `at`
    // throws.
    constexpr std::array<Shades, 8> kSwatches{{
        {Theme::kGreen, Color::Hex(0x27BE52)},
        {Theme::kPurple, Color::Hex(0xA566FA)},
        {Theme::kBlue, Color::Hex(0x4F8BFF)},
        {Theme::kRed, Color::Hex(0xFF5670)},
        {Theme::kOrange, Color::Hex(0xFB8C14)},
        {Theme::kGrey, Color::Hex(0x9297B4)},
        {Theme::kPaper, kWhite},
        {Color::Hex(0xE0E4F7), Color::Hex(0xEEF0FC)},
    }};
    return kSwatches.at(static_cast<std::size_t>(tone));
}

}  // namespace

Color ColorOf(Tone tone) {
    return Swatch(tone).bottom;
}

Color BrightOf(Tone tone) {
    return Lerp(Swatch(tone).bottom, Swatch(tone).top, 0.5f);
}

Color InkOn(Tone tone) {
    return tone == Tone::Paper || tone == Tone::Mist ? Theme::kInk : kWhite;
}

Sprite Slab(Tone tone, float radius) {
    const Color color = ColorOf(tone);
    // Paper and Mist are too light for a white border, so they go without one and take a fixed lip
    // colour. The other tones darken their own colour for the lip.
    const bool pale = InkOn(tone) == Theme::kInk;
    return Sprite::Box({.radius = radius,
                        .color = color,
                        .sheen = 1,
                        .sheenColor = Swatch(tone).top,
                        .lip = Theme::kLip,
                        .lipColor = pale ? Color::Hex(0xBFC5E6) : Shaded(color, 0.36f),
                        .border = pale ? 0.0f : 5.0f,
                        .borderColor = kWhite.WithAlpha(0.4f),
                        .borderFades = true,
                        .shadow = tone == Tone::Paper ? 10.0f : 0.0f,
                        .shadowColor = Theme::kInk.WithAlpha(0.26f)});
}

Sprite Card(float radius) {
    return Sprite::Box(
        {.radius = radius, .color = Theme::kPaper, .shadow = 14, .shadowColor = Theme::kInk.WithAlpha(0.3f)});
}

Sprite Rounded(float radius) {
    return Sprite::Box({.radius = radius});
}

Sprite Frame(float thickness, float radius) {
    return Sprite::Box({.radius = radius, .color = kTransparent, .border = thickness, .borderColor = kWhite});
}

Sprite Coin() {
    const Sprite sign = Sprite::Icon("attach_money");
    constexpr Vector2 kFace{0, 0.03f};
    // The rim lies below the face by twice the offset, and the darker sign shows 0.022 beneath the
    // lighter one, so both look raised.
    return Sprite::Layers({{Sprite::Circle(), kDeepGold, 0.94f, -kFace},
                           {Sprite::Circle(), Color::Hex(0xFFD640), 0.94f, kFace},
                           {Sprite::Circle(), Color::Hex(0xF7A911), 0.72f, kFace},
                           {sign, Color::Hex(0xC97500), 0.7f, {0.006f, 0.008f}},
                           {sign, Color::Hex(0xFFF6CF), 0.7f, {0.006f, 0.03f}},
                           {Glow(), kWhite.WithAlpha(0.85f), 0.26f, {-0.26f, 0.31f}}});
}

Sprite CoinPile() {
    const Sprite coin = Coin();
    constexpr Color kBehind = Color::Hex(0xF5E3C8);
    // The three coins behind are tinted duller, and the front one comes last so that it covers
    // them.
    return Sprite::Layers({{coin, kBehind, 0.46f, {0.06f, 0.27f}},
                           {coin, kBehind, 0.5f, {-0.26f, 0.06f}},
                           {coin, kBehind, 0.5f, {0.27f, -0.02f}},
                           {coin, kWhite, 0.66f, {-0.02f, -0.16f}}});
}

Sprite Ticket() {
    const Sprite shape = Sprite::Shape("ticket", TicketDistance);
    return Sprite::Layers({{shape, Shaded(Theme::kCoral, 0.32f), 1, {0, -0.035f}},
                           {shape, Theme::kCoral, 1, {0, 0.025f}},
                           {StarShape(), Color::Hex(0xFFF6CF), 0.42f, {0, 0.025f}}});
}

Sprite Star() {
    const Sprite shape = StarShape();
    return Sprite::Layers({{shape, kDeepGold, 0.96f, {0, -0.03f}},
                           {shape, Theme::kGold, 0.96f, {0, 0.02f}},
                           {shape, kPaleGold, 0.52f, {0, 0.005f}}});
}

Sprite Ball(Color color) {
    // Both highlights lean to the upper left, where SphereShade puts its light. Move them
    // together.
    return Sprite::Layers({{Sprite::Circle(), color},
                           {SphereShade(), Shaded(color, 0.5f)},
                           {Glow(), kWhite.WithAlpha(0.5f), 0.62f, {-0.12f, 0.15f}},
                           {Glow(), kWhite, 0.3f, {-0.18f, 0.22f}}});
}

Sprite Medal(std::string icon, Color color) {
    const Sprite symbol = Sprite::Icon(std::move(icon));
    constexpr Vector2 kFace{0, 0.03f};
    return Sprite::Layers({{Sprite::Circle(), Shaded(color, 0.36f), 0.94f, -kFace},
                           {Sprite::Circle(), Lerp(color, kWhite, 0.3f), 0.94f, kFace},
                           {Sprite::Circle(), color, 0.8f, kFace},
                           {symbol, Shaded(color, 0.36f), 0.56f, {0, 0.008f}},
                           {symbol, kWhite, 0.56f, kFace}});
}

Sprite AdMark() {
    return Sprite::Icon("smart_display");
}

Sprite Glow() {
    return Sprite::Picture("glow", 62, [](Vector2 point) {
        return kWhite.WithAlpha(1 - glm::smoothstep(0.0f, 1.0f, glm::length(point)));
    });
}

Sprite Rays() {
    return Sprite::Picture("rays", 254, [](Vector2 point) {
        constexpr float kRayCount = 12;
        const float radius = glm::length(point);
        // Twelve waves round the circle make twelve rays. The radius in the factor keeps their
        // edges about equally wide from the middle outward, and at the very centre they merge into
        // one even value.
        const float ray = Clamp01(0.5f + 7 * radius * std::cos(kRayCount * std::atan2(point.x, point.y)));
        return kWhite.WithAlpha(Lerp(0.3f, 1.0f, ray) * (1 - glm::smoothstep(0.45f, 1.0f, radius)));
    });
}

}  // namespace Art
