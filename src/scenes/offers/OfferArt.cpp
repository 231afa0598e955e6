/*
 * Draws the offers' pictures from layers of simple shapes, most of them given as distance
 * functions. Such a function is negative inside the shape, zero on its edge and positive outside,
 * so std::min joins two shapes, std::max keeps their overlap, and subtracting a number thickens a
 * line. Coordinates have the centre at zero and y pointing up, and later layers cover earlier
 * ones.
 */
#include "scenes/offers/OfferArt.h"

#include <fmt/core.h>

#include "scenes/kit/Art.h"

using namespace engine;

namespace OfferArt {
namespace {

// An amount of 0 keeps the colour and 1 gives pure ink.
Color Darker(Color color, float amount) {
    return Lerp(color, Theme::kInk, amount);
}

// The distance to a rounded box whose `half` includes the rounding. For the gift's box, the point
// (0.72, -0.36) gives `outside` = (0.14, -0.42) and a result of 0.14 + 0 - 0.14 = 0, right on the
// edge. The lambda copies its values, so it stays valid after this call.
Sprite Block(std::string_view name, Vector2 center, Vector2 half, float radius) {
    return Sprite::Shape(fmt::format("gift {}", name), [=](Vector2 point) {
        const Vector2 outside = glm::abs(point - center) - half + radius;
        return glm::length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f) - radius;
    });
}

// Two loops that lean outward from the knot.
float BowDistance(Vector2 point) {
    // Taking the absolute x mirrors one loop to the other side.
    const Vector2 fromLoop = Vector2(std::abs(point.x), point.y) - Vector2(0.27f, 0.62f);
    const Vector2 along = glm::normalize(Vector2(1, 0.55f));
    // Dividing by 1.5 stretches the ring along its leaning axis. The result is then no longer an
    // exact distance, but its sign is still right.
    const Vector2 local(glm::dot(fromLoop, along) / 1.5f, glm::dot(fromLoop, Vector2(-along.y, along.x)));
    return std::abs(glm::length(local) - 0.15f) - 0.07f;
}

// Measures to the nearest point of the segment, because the clamp stops at its ends. The two ends
// must differ, or the division is by zero.
float StrokeDistance(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    return glm::length(point - from - along * Clamp01(glm::dot(point - from, along) / SquaredLength(along)));
}

// The letters A and D.
float AdLettersDistance(Vector2 point) {
    // Half of each letter is enough: A is mirrored left to right about x = -0.42, and D top to
    // bottom about y = 0.
    const Vector2 a(std::abs(point.x + 0.42f), point.y);
    const float letterA =
        std::min(StrokeDistance(a, {0, 0.42f}, {0.3f, -0.42f}), StrokeDistance(a, {0, -0.2f}, {0.2f, -0.2f}));
    const Vector2 d(point.x - 0.3f, std::abs(point.y));
    const float bowl = d.x > 0 ? std::abs(glm::length(d) - 0.42f) : StrokeDistance(d, {-0.12f, 0.42f}, {0, 0.42f});
    // The 0.1 is half the width of the strokes.
    return std::min({letterA, bowl, StrokeDistance(d, {-0.12f, 0}, {-0.12f, 0.42f})}) - 0.1f;
}

}  // namespace

Sprite Income() {
    return Art::Coin();
}

Sprite Speed() {
    return Art::Medal("bolt", Color::Hex(0x1E9BF0));
}

Sprite AutoTap() {
    return Art::Medal("touch_app", Color::Hex(0xFF7A2F));
}

Sprite NoAds() {
    const Sprite bar = Sprite::Shape("no entry", [](Vector2 point) {
        const float radius = glm::length(point);
        // The slash follows the line x + y = 0, from top left to bottom right. It is cut off at
        // radius 0.85, inside the ring's band from 0.72 to 0.94, so its ends are hidden there.
        const float slash = std::max(std::abs(point.x + point.y) * 0.707f - 0.055f, radius - 0.85f);
        return std::min(std::abs(radius - 0.83f) - 0.11f, slash);
    });
    return Sprite::Layers({{Sprite::Circle(), kWhite, 0.9f},
                           {bar, Darker(Theme::kCoral, 0.4f), 1, {0, -0.025f}},
                           {bar, Theme::kCoral},
                           {Sprite::Shape("ad letters", AdLettersDistance), Theme::kInk, 0.68f}});
}

Sprite Tickets(int count) {
    const Sprite ticket = Art::Ticket();
    std::vector<SpriteLayer> fan;
    // The rear ticket is added first, so the front one covers it. With three, the steps are 1, 0
    // and -1, which gives offsets of (-0.07, 0.17), (0, 0) and (0.07, -0.17) and darkening of 24,
    // 12 and 0 percent. Centring the steps keeps the fan in the middle for other counts.
    for (int behind = count - 1; behind >= 0; --behind) {
        const float step = static_cast<float>(behind) - static_cast<float>(count - 1) / 2;
        fan.push_back(
            {ticket, Darker(kWhite, 0.12f * static_cast<float>(behind)), 0.84f, Vector2(-0.07f, 0.17f) * step});
    }
    return Sprite::Layers(std::move(fan));
}

Sprite Gift(Color paper, Color ribbon) {
    return Sprite::Layers({{Sprite::Shape("gift bow", BowDistance), Darker(ribbon, 0.1f)},
                           {Block("box", {0, -0.36f}, {0.72f, 0.56f}, 0.14f), Darker(paper, 0.12f)},
                           {Block("band", {0, -0.36f}, {0.15f, 0.56f}, 0.01f), Darker(ribbon, 0.08f)},
                           {Block("shade", {0, 0.03f}, {0.72f, 0.1f}, 0.01f), Theme::kInk.WithAlpha(0.25f)},
                           {Block("lid", {0, 0.25f}, {0.84f, 0.2f}, 0.1f), paper},
                           {Block("knot", {0, 0.28f}, {0.18f, 0.23f}, 0.05f), ribbon},
                           {Art::Glow(), kWhite.WithAlpha(0.7f), 0.2f, {-0.29f, 0.15f}}});
}

}  // namespace OfferArt
