/*
 * Paints balls with two-colour figures that seem to move as the ball spins. A Figure gives a depth
 * from radius and angle, and Swirling wraps it into a painter that inks the parts above zero.
 * Waves are divided by about their own frequency, which keeps the depth close to a real distance
 * and the edges evenly soft. Angles are multiplied by whole numbers or used through sine and
 * cosine, so no figure has a seam where the angle wraps.
 */
#include <cmath>

#include "engine/math/Hsv.h"
#include "scenes/looks/BallPacks.h"
#include "scenes/looks/Brushes.h"

using namespace engine;
using namespace Brushes;

namespace {

// Gives a depth for a point of the front, by its distance from the middle and its angle.
using Figure = float (*)(float radius, float angle);

float Spiral(float radius, float angle) {
    // One arm, whose turns lie 2 * kPi / 15, or about 0.42, apart.
    return std::sin(angle - 15 * radius) / 15;
}

// Rings that crowd to one side, and so seem to sink into a funnel as the ball turns.
float Funnel(float radius, float angle) {
    // Near the middle the phase grows by about 17 + 8.8 per unit of radius on one side and 17 -
    // 8.8 on the other, which crowds the rings. The sine is zero at the centre, so the angle has
    // no say there.
    return std::cos(17 * radius + 3.4f * std::sin(2.6f * radius) * std::cos(angle)) / 17;
}

float Pinwheel(float radius, float angle) {
    // The radius factor makes up for the blades narrowing toward the middle, and is capped at 0.5
    // farther out.
    return std::sin(5 * angle - 7 * radius) * std::min(radius, 0.5f) / 5;
}

float Blossom(float radius, float angle) {
    // The petals' swing grows with the radius, so inner rings stay nearly round.
    return std::cos(15 * radius + 2.6f * radius * std::cos(6 * angle)) / 17;
}

float Checkers(float radius, float angle) {
    const float spoke = std::sin(4 * angle) * radius / 4;
    const float ring = std::sin(10 * radius) / 10;
    // The nearer edge sets the size, and the sign is positive where spoke and ring agree, which
    // gives the alternating squares.
    return std::copysign(std::min(std::abs(spoke), std::abs(ring)), spoke * ring);
}

// Two drops that chase each other.
float Chase(float radius, float angle) {
    const Vector2 point = radius * Vector2(std::sin(angle), std::cos(angle));
    // The right half, plus the upper disc, less the lower one. Both discs touch the centre, so the
    // border runs on as one S curve.
    const float halves = std::min(std::max(point.x, Disc(point, {0, 0.46f}, 0.46f)), -Disc(point, {0, -0.46f}, 0.46f));
    return std::max(std::min(halves, -Disc(point, {0, 0.46f}, 0.16f)), Disc(point, {0, -0.46f}, 0.16f));
}

float Starburst(float radius, float angle) {
    // Within a folded wedge the slanted direction gives straight bands, which meet their mirror
    // images in star points.
    const Vector2 wedge = Folded(radius * Vector2(std::sin(angle), std::cos(angle)), 5);
    return std::cos(19 * glm::dot(wedge, Vector2(0.8f, 0.6f))) / 19;
}

Look Swirling(Color color, Color ink, Figure figure) {
    const auto paint = [=](Vector3 d) { return Over(color, ink, figure(std::hypot(d.x, d.y), AngleOf(d))); };
    return {.color = color, .paint = paint, .bearing = Bearing::Spins, .emission = 0.25f};
}

Color RainbowSpiral(Vector3 d) {
    const float radius = std::hypot(d.x, d.y);
    // The hue goes once round with the angle and drifts with the radius; fract keeps it from 0 to
    // 1. Saturation falls to zero inside radius 0.2, where all the hues meet.
    const Color hue = Hsv{glm::fract(AngleOf(d) / (2 * kPi) + radius), 0.8f * Clamp01(radius * 5), 1}.ToColor();
    return Over(Color::Hex(0x1D1740), hue, (std::sin(2 * AngleOf(d) - 14 * radius) - 0.15f) / 15);
}

}  // namespace

PackLooks HypnoticLooks() {
    return {{
        Swirling(Color::Hex(0xF5284F), kWhite, Spiral),
        Swirling(Color::Hex(0xFF7A0F), Color::Hex(0xFFE3A8), Funnel),
        Swirling(Color::Hex(0xFFD91F), Color::Hex(0x3A2A55), Pinwheel),
        Swirling(Color::Hex(0x0FA84C), Color::Hex(0xC9FF7A), Blossom),
        Swirling(Color::Hex(0x0FB9EE), kWhite, Checkers),
        Swirling(Color::Hex(0x2A45F0), Color::Hex(0xD6E4FF), Chase),
        Swirling(Color::Hex(0x8A22EE), Color::Hex(0xFFA8F0), Starburst),
        {.color = Color::Hex(0x2B2450), .paint = RainbowSpiral, .bearing = Bearing::Spins, .emission = 0.6f},
    }};
}
