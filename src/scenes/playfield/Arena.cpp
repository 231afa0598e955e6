/*
 * Traces a floor, wall, body and ring of lamps round a board's outline, and seats the special
 * springs on the wall. OnAttach makes the parts without meshes; the first stage change reaches
 * FollowBoard, which has TakeShape fill them in and add the lamps. Later stage changes just move
 * the special springs. OnUpdate sends a wave of light through the lamps, and has none to light
 * until a shape has been taken. Paint needs the parts from OnAttach, but not their meshes.
 */
#include "scenes/playfield/Arena.h"

#include <array>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shapes.h"
#include "playfield/balls/BallMovementStarter.h"
#include "playfield/springs/Spring.h"
#include "playfield/springs/SpringController.h"
#include "playfield/springs/SpringManager.h"
#include "playfield/springs/SpringStageController.h"
#include "scenes/playfield/Boards.h"
#include "scenes/playfield/FigureThread.h"

using namespace engine;

namespace {

// One side covers 2.5 degrees. The count must divide by kLampCount for evenly spaced lamps, by 4
// for the quarter turn in FollowBoard, and by 12 for the sunburst to close on itself.
constexpr int kSides = 144;
constexpr int kLampCount = 24;
constexpr float kWallWidth = 1.35f;
constexpr float kWallHeight = 1.25f;
constexpr Color kInk = Color::Hex(0x4A4FB5);

// Callers also pass -1 and kSides, so the angle can lie one side outside the full turn.
Vector2 OutlineAt(const BoardShape& shape, int side) {
    return shape.PointAt(2 * kPi * static_cast<float>(side) / kSides) * Shared<PlayfieldContent>().boardRadii.back();
}

// A ring of the floor between two shares of its radius. Its paint blends from the inner edge to the outer.
struct Band {
    float inner;
    float outer;
    Color innerPaint;
    Color outerPaint;
    // Every second ray of the sunburst is left bare.
    bool rayed = false;
};

// Each band starts at the share where the one before it ends, which leaves no gaps. The last runs
// 3% past the outline, under the foot of the wall.
constexpr std::array<Band, 8> kBands{{
    {0, 0.07f, kInk.WithAlpha(0.13f), kInk.WithAlpha(0.13f)},
    {0.07f, 0.12f, kWhite.WithAlpha(0.9f), kWhite.WithAlpha(0.9f)},
    {0.12f, 0.135f, kInk.WithAlpha(0.13f), kInk.WithAlpha(0.13f)},
    {0.135f, 0.7f, kWhite.WithAlpha(0.85f), kWhite.WithAlpha(0.3f), true},
    {0.7f, 0.72f, kWhite, kWhite},
    {0.72f, 0.9f, kInk.WithAlpha(0.07f), kInk.WithAlpha(0.11f)},
    {0.9f, 1, kInk.WithAlpha(0.11f), kInk.WithAlpha(0.38f)},
    {1, 1.03f, kInk.WithAlpha(0.38f), kInk.WithAlpha(0.38f)},
}};

MeshPtr FloorMesh(const BoardShape& shape) {
    Mesh mesh;
    // The rings are round at the centre, and take on the outline further out.
    const auto add = [&mesh, radius = Shared<PlayfieldContent>().boardRadii.back()](Vector2 edge, float share,
                                                                                    Color paint) {
        const Vector2 point = Lerp(Normalized(edge) * radius, edge, InverseLerp(0.2f, 0.7f, share)) * share;
        mesh.vertices.push_back({.position = {point.x, 0, point.y}, .paint = Pixel::From(paint)});
    };
    for (const Band& band : kBands) {
        for (int side = 0; side < kSides; ++side) {
            // Sides 3 to 8 are bare, 9 to 14 painted, and so on in sixes. Adding 3 centres a
            // painted ray on angle 0: it covers sides 141 to 143 and 0 to 2.
            const bool bare = band.rayed && (side + 3) / 6 % 2 == 1;
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const Vector2 edge : {OutlineAt(shape, side), OutlineAt(shape, side + 1)}) {
                add(edge, band.inner, bare ? kTransparent : band.innerPaint);
                add(edge, band.outer, bare ? kTransparent : band.outerPaint);
            }
            // Vertices come as inner and outer at this side, then inner and outer at the next.
            // Quads share none of them, because a painted ray and its bare neighbour need
            // different paint at the same point.
            mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
        }
    }
    return mesh.Share();
}

// From the outside over the top to the floor.
MeshPtr WallMesh(std::span<const Vector2> outline) {
    constexpr int kSteps = 8;
    constexpr float kRadius = kWallWidth / 2;
    std::vector<Vector2> profile{{kWallWidth - 0.2f, -0.35f}, {kWallWidth, 0}};
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = kPi * static_cast<float>(step) / kSteps;
        // The half circle has a radius of 0.675. It starts at (1.35, 0.575), crests at (0.675,
        // 1.25) and ends at (0, 0.575), from where the last point drops to the floor.
        profile.emplace_back(kRadius + kRadius * std::cos(angle), kWallHeight - kRadius + kRadius * std::sin(angle));
    }
    profile.emplace_back(0, 0);
    Mesh wall = Shapes::Sweep(outline, profile);
    wall.litByVertex = true;
    return wall.Share();
}

// A white trim under the wall, and a bowl under that.
MeshPtr BodyMesh(std::span<const Vector2> outline) {
    constexpr float kOut = kWallWidth;
    constexpr std::array<Vector2, 4> kTrim{{{kOut - 0.3f, -0.95f}, {kOut, -0.8f}, {kOut, -0.5f}, {kOut - 0.3f, -0.3f}}};
    constexpr std::array<Vector2, 4> kBowl{
        {{kOut - 1.1f, -2.9f}, {kOut - 0.5f, -2.6f}, {kOut - 0.2f, -2.0f}, {kOut - 0.15f, -0.9f}}};
    // Neighbouring parts overlap by 0.05 in height, so no slit shows: the bowl ends at -0.9 where
    // the trim starts at -0.95, and the trim ends at -0.3 where the wall starts at -0.35. The trim
    // is painted before it is joined on, which leaves the bowl's paint alone.
    Mesh body = Shapes::Sweep(outline, kBowl).Add(Shapes::Sweep(outline, kTrim).Paint(kWhite));
    body.litByVertex = true;
    return body.Share();
}

}  // namespace

void Arena::Paint(const Palette& palette) const {
    wall->GetMaterial().color = palette.wall;
    body->GetMaterial().color = palette.body;
    // Multiplying the colour by itself deepens it without changing its character: a channel of 0.5
    // squares to 0.25, and the blend gives 0.35.
    thread->threadColor = Lerp(palette.petal, palette.petal * palette.petal, 0.6f);
    thread->petalColor = palette.petal;
}

void Arena::OnAttach() {
    floor = AddModel(GetObject(), "Floor", nullptr);
    floor->isGround = true;
    wall = AddModel(GetObject(), "Wall", nullptr, {.gloss = 0.85f});
    body = AddModel(GetObject(), "Body", nullptr, {.gloss = 0.5f});
    wall->castsShadows = false;
    body->castsShadows = false;
    thread = GetObject().AddComponent<FigureThread>();
}

void Arena::OnEnable() {
    Listen(springStageController->StageChanged, &Arena::FollowBoard);
}

void Arena::OnUpdate() {
    constexpr Color kDim = Color::Hex(0xFFD98A);
    constexpr float kLampsToAWave = 6;
    // Two waves pass while percent goes from 0 to 1. The 24 lamps hold four whole waves of six, so
    // the pattern meets itself without a jump.
    float phase = 2 * clock->percent;
    for (const Ref<MeshRenderer>& lamp : lamps) {
        // The lower half of the cosine is cut off, so a lamp rests dim for half of each wave. At
        // phase 0 the first six lamps glow 1, 0.5, 0, 0, 0 and 0.5.
        const float glow = Clamp01(std::cos(2 * kPi * phase));
        Material& glass = lamp->GetMaterial();
        glass.color = Lerp(kDim, kWhite, glow);
        glass.emission = 0.25f + 0.75f * glow;
        phase -= 1 / kLampsToAWave;
    }
}

void Arena::FollowBoard() {
    const BoardShape& shape = SpringStageController::SpringManager()->GetComponent<BoardOutline>()->shape;
    // TakeShape appends lamps, so it must run once. The floor's empty mesh marks that it has not
    // run yet.
    if (!floor->mesh) {
        TakeShape(shape);
    }
    const float scale = springStageController->CurrentStageDistancePercent();
    // A quarter turn round the outline is its point on the x axis. Half a wall's width further is
    // the crest, which shrinks with the stage's scale, while the 0.2 and the post's height do not.
    const float reach = (OutlineAt(shape, kSides / 4).x + kWallWidth / 2) * scale - 0.2f;
    const float height = kWallHeight * scale + kSpecialPostHeight;
    // The left spring is turned to face right and the right one to face left, so that they play
    // towards each other.
    specialCouple.oppositeSprings[0]->springController->SetTransform({-reach, height, 0}, {0, 90, 0});
    specialCouple.oppositeSprings[1]->springController->SetTransform({reach, height, 0}, {0, 270, 0});
}

void Arena::TakeShape(const BoardShape& shape) {
    std::vector<Vector2> outline(kSides);
    for (int side = 0; side < kSides; ++side) {
        outline[side] = OutlineAt(shape, side);
    }
    floor->mesh = FloorMesh(shape);
    wall->mesh = WallMesh(outline);
    body->mesh = BodyMesh(outline);
    thread->shape = shape;
    for (int side = 0; side < kSides; side += kSides / kLampCount) {
        // The neighbours on both sides give the direction along the wall, and a quarter turn of
        // that points outward.
        const Vector2 along = Normalized(OutlineAt(shape, side + 1) - OutlineAt(shape, side - 1));
        const Vector2 place = outline[side] + Vector2(-along.y, along.x) * (kWallWidth / 2);
        MeshRenderer& lamp = AddModel(GetObject(), "Lamp", Shapes::Ball(), {.gloss = 0.6f});
        lamp.castsShadows = false;
        // The centre lies on the crest, so the lower half of the lamp is sunk in the padding.
        lamp.GetTransform().SetLocalPosition({place.x, kWallHeight, place.y});
        lamp.GetTransform().SetLocalScale(Vector3(0.55f));
        lamps.emplace_back(lamp);
    }
}
