/*
 * Paints all the motifs side by side into one texture when the sheet is built, and draws quads
 * that pick one out. Shapes are described by distances from their outline, negative inside, which
 * Inside turns into coverage. A motif spans -1 to 1 both ways; PaintSheet and Uv convert between
 * that and the texture in opposite directions, so they must change together.
 */
#include "engine/graphics/Motif.h"

namespace engine {
namespace {

// Shadow has to stay the last motif, or those after it get no tile. Nine tiles make a sheet of 576
// by 64.
constexpr int kMotifCount = static_cast<int>(Motif::Shadow) + 1;
constexpr int kTileSize = 64;
// A motif fills this share of its tile, so that filtering never reaches a neighbour.
constexpr float kFill = 0.92f;

// 1 where the distance is below zero, with a soft edge.
float Inside(float distance) {
    // The soft edge lies wholly within the outline: full at -0.09, half at -0.045, nothing from 0
    // on.
    return 1 - glm::smoothstep(-0.09f, 0.0f, distance);
}

float BoxDistance(Vector2 point, Vector2 half, float corner) {
    // Measures to a box smaller by the corner radius, then takes the radius off, which rounds the
    // corners. For half {1, 0.55} and corner 0.2, the point (1, 0) gives 0.2 - 0.2 = 0, right on
    // the edge.
    const Vector2 beyond = glm::abs(point) - half + corner;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - corner;
}

float StarDistance(Vector2 point) {
    constexpr float kSector = 2 * kPi / 5;
    // Folds the plane onto half of one of the five tips, at most 36 degrees from its axis, so that
    // a single straight edge describes the whole star. Angles count from straight up.
    const float fromTip = std::abs(std::remainder(std::atan2(point.x, point.y), kSector));
    const Vector2 folded = glm::length(point) * Vector2(std::sin(fromTip), std::cos(fromTip));
    return glm::dot(folded - Vector2(0, 1.04f), Vector2(0.87f, 0.49f));
}

Color Grey(float lightness, float alpha) {
    return {lightness, lightness, lightness, alpha};
}

Color Paint(Motif motif, Vector2 point) {
    const float radius = glm::length(point);
    switch (motif) {
        case Motif::Glow:
            return Grey(1, 1 - glm::smoothstep(0.0f, 1.0f, radius));
        case Motif::Dot:
            return Grey(1, Inside(radius - 1));
        case Motif::Ring:
            return Grey(1, Inside(std::abs(radius - 0.88f) - 0.12f));
        case Motif::Sparkle:
            return Grey(1, Inside(std::pow(std::abs(point.x), 0.6f) + std::pow(std::abs(point.y), 0.6f) - 1.05f));
        case Motif::Star:
            return Grey(1, Inside(StarDistance(point)));
        case Motif::Confetti:
            return Grey(1, Inside(BoxDistance(point, {1, 0.55f}, 0.2f)));
        case Motif::Coin:
            // The disc inside 0.8 is darkened to 0.76, except for a star that stays bright.
            // Multiplying the point by 1.6 shrinks that star.
            return Grey(1 - 0.24f * Inside(radius - 0.8f) * (1 - Inside(StarDistance(point * 1.6f))),
                        Inside(radius - 1));
        case Motif::Bill:
            return Grey(1 - 0.28f * Inside(BoxDistance(point, {0.86f, 0.44f}, 0.1f)) * (1 - Inside(radius - 0.34f)),
                        Inside(BoxDistance(point, {1, 0.58f}, 0.14f)));
        case Motif::Shadow:
            return Grey(1, 1 - glm::smoothstep(0.4f, 1.0f, radius));
    }
    return kTransparent;
}

Color PaintSheet(Vector2 uv) {
    const float tile = std::floor(uv.x * kMotifCount);
    // With nine tiles, a u of 0.25 becomes 2.25: tile 2, a quarter of the way across.
    const Vector2 within(uv.x * kMotifCount - tile, uv.y);
    // Dividing by the fill puts the tile's edge at about 1.09, beyond the motif's own edge at 1.
    return Paint(static_cast<Motif>(SaturateToInt(tile)), (within * 2.0f - 1.0f) / kFill);
}

}  // namespace

MotifSheet::MotifSheet() : texture(Texture::Paint(kMotifCount * kTileSize, kTileSize, PaintSheet)) {}

Vector2 MotifSheet::Uv(Motif motif, Vector2 point) {
    // An x of 1 lands at 0.96 of the tile and -1 at 0.04, which leaves a margin on both sides.
    const Vector2 within = point * kFill * 0.5f + 0.5f;
    return {(static_cast<float>(motif) + within.x) / kMotifCount, within.y};
}

void MotifSheet::AddQuad(DrawList& list, Motif motif, Vector3 center, Vector3 across, Vector3 along,
                         Color color) const {
    const Pixel tint = Pixel::From(color);
    const auto corner = [&](float x, float y) {
        return FlatVertex{center + across * x + along * y, Uv(motif, {x, y}), tint};
    };
    list.SetTexture(texture.get());
    list.AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

}  // namespace engine
