/*
 * Lays out the yard's ground twice: as box colliders whose layers say what may be walked on, and
 * as the meshes that are seen. Paths() feeds the path colliders, the painted lanes and the test
 * that keeps flowers off them, so a moved pad changes all three together. Both halves rely on
 * small height steps to settle which of two overlapping surfaces wins. Fence, pond, apple trees
 * and bushes have fixed places, while woods and flowers are scattered from a fixed seed. Those two
 * share one random sequence, so their order matters.
 */
#include "scenes/yard/Grounds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Rect.h"
#include "engine/tween/Tweens.h"
#include "scenes/yard/Toys.h"
#include "scenes/yard/YardPlan.h"

using namespace engine;
using namespace Toys;
using namespace YardPlan;

namespace {

constexpr float kPathWidth = 1.25f;
// The same seed gives the same woods and flowers on each run. Another value, or another number of
// draws, rearranges them.
constexpr std::uint32_t kScatterSeed = 11;

constexpr Vector3 kPond{-2.9f, 0, -9.3f};
constexpr Vector2 kPondSize{3.1f, 2.3f};

// Rectangles on the ground, in x and z.
constexpr Rect kEverywhere{{-30, -30}, {30, 40}};
constexpr Rect kWalkable{{-4.4f, -4.6f}, {4.4f, 5.5f}};
constexpr Rect kBesideTheBelt{{-5, -5}, {-2.7f, -0.6f}};

// Widens the line between two points by half a path on all sides, ends included. From (0, 0) to
// (2, 0) it covers x from -0.625 to 2.625 and z from -0.625 to 0.625. Taking min and max lets the
// points come in either order.
Rect Lane(Vector3 from, Vector3 to) {
    const Vector2 a(from.x, from.z);
    const Vector2 b(to.x, to.z);
    return {glm::min(a, b) - kPathWidth / 2, glm::max(a, b) + kPathWidth / 2};
}

// One lane up the middle, and a branch from it to each pad.
std::vector<Rect> Paths() {
    std::vector<Rect> paths{Lane({0, 0, kCollectPad.z}, {0, 0, kBuildPad.z}), Lane(kBuildPad, kHouse)};
    // A branch leaves the middle at the pad's own z. For a pad at x = 0 it shrinks to a square as
    // wide as the path.
    for (const Vector3 pad : {kPickUpPad, kUnloadPad, kCollectPad, kBuildPad, kSpeedPad, kCarryPad}) {
        paths.push_back(Lane({0, 0, pad.z}, pad));
    }
    return paths;
}

// A Rect's y is the world's z.
Vector3 MiddleOf(const Rect& area, float height) {
    return {area.Center().x, height, area.Center().y};
}

// Where floors overlap, the probe meets the highest.
void AddFloor(SceneObject& parent, int layer, const Rect& area, float top) {
    // The box is 1 tall, so a centre 0.5 below `top` puts its upper face exactly at `top`.
    SceneObject& floor = ChildAt(parent, "Floor", MiddleOf(area, top - 0.5f));
    floor.layer = layer;
    floor.AddComponent<BoxCollider>().size = {area.Size().x, 1, area.Size().y};
}

// The heights rank the layers: off limits at -0.01, lawn at 0, paths at 0.01, and the strip beside
// the belt at 0.02. That strip therefore stays closed even where a path crosses it. Keep this
// order when adding a floor.
void BuildFloors(SceneObject& floors) {
    AddFloor(floors, YardLayer::kOffLimits, kEverywhere, -0.01f);
    AddFloor(floors, YardLayer::kLawn, kWalkable, 0);
    AddFloor(floors, YardLayer::kOffLimits, kBesideTheBelt, 0.02f);
    for (const Rect& path : Paths()) {
        // Clipped to the walkable area, because a path floor at 0.01 would otherwise cover the
        // off-limits floor at -0.01 and open the ground beyond.
        AddFloor(floors, YardLayer::kPath, path.Intersection(kWalkable), 0.01f);
    }
}

Mesh Patch(const Rect& area, float radius, float height, std::uint32_t color) {
    return RoundedTile(area.Size(), radius, 0.0005f).Move(MiddleOf(area, height)).Paint(Color::Hex(color));
}

Mesh LawnMesh() {
    Mesh lawn = Patch(kEverywhere, 1, -0.04f, 0x5DBB5A);
    // Mown in stripes.
    for (int stripe = 0; stripe < SaturateToInt(kFenceBack - kFenceFront); ++stripe) {
        // Stripes are one unit deep and counted from the front fence.
        const float front = kFenceFront + static_cast<float>(stripe);
        lawn.Add(Patch({{-kFenceSide, front}, {kFenceSide, front + 1}}, 0.01f, -0.02f,
                       stripe % 2 == 0 ? 0x8BDB67 : 0x80D35F));
    }
    for (const Rect& path : Paths()) {
        // Borders lie at -0.01 and lanes at 0, so where two lanes meet, the border of one is
        // hidden under the surface of the other and no line cuts across the crossing.
        lawn.Add(Patch({path.min - 0.07f, path.max + 0.07f}, 0.5f, -0.01f, 0xE2C583));
        lawn.Add(Patch(path, 0.45f, 0, 0xF8E4AE));
    }
    return lawn;
}

// Makes one panel and one post, then repeats them around the yard from shared meshes. Panels are
// one unit wide, so a side of whole length is filled without a gap.
void BuildFence(SceneObject& fence) {
    constexpr Material kWhitewash{.gloss = 0, .emission = 0.35f};
    constexpr std::array<Vector2, 5> kPicket{{{-0.14f, 0}, {0.14f, 0}, {0.14f, 0.66f}, {0, 0.84f}, {-0.14f, 0.66f}}};
    Mesh panel = Block({1, 0.1f, 0.06f}, {0, 0.22f, 0.1f}, 0xE9DFD0);
    panel.Add(Block({1, 0.1f, 0.06f}, {0, 0.52f, 0.1f}, 0xE9DFD0));
    for (const float x : {-0.25f, 0.25f}) {
        // The outline is extruded lying flat, then stood up by the turn about x. The picket ends
        // up between z -0.03 and 0.07, and so just touches the rails, which begin at 0.07.
        panel.Add(Shapes::Extrude(kPicket, 0.1f).Rotate({-90, 0, 0}).Move({x, 0, -0.03f}).Paint(Color::Hex(0xFFFDF6)));
    }
    panel.litByVertex = true;
    const MeshPtr shared = panel.Share();
    const auto run = [&](Vector3 from, Vector3 to) {
        const Vector3 way = Normalized(to - from);
        for (int i = 0; i < SaturateToInt(glm::distance(from, to)); ++i) {
            // Centres fall at 0.5, 1.5, 2.5 and so on along the run. The panel's z axis is turned
            // to cross(way, kUp), so the direction of the run decides which side the pickets face:
            // for a run toward +x they face -z.
            Stand(fence, "Panel", shared, from + way * (static_cast<float>(i) + 0.5f), kWhitewash)
                .GetTransform()
                .SetLocalRotation(LookRotation(glm::cross(way, kUp)));
        }
    };
    Mesh post = Block({0.24f, 0.86f, 0.24f}, kUp * 0.43f, 0xFFFDF6).Add(Blob(Vector3(0.16f), kUp * 0.98f, 0xFFFDF6, 8));
    post.litByVertex = true;
    const MeshPtr sharedPost = post.Share();
    // Seven posts on each side, with both ends included, so the corners get theirs here.
    for (int i = 0; i <= 6; ++i) {
        const float z = Lerp(kFenceFront, kFenceBack, static_cast<float>(i) / 6);
        for (const float x : {-kFenceSide, kFenceSide}) {
            Stand(fence, "Post", sharedPost, {x, 0, z}, kWhitewash);
        }
    }
    run({-kFenceSide, 0, kFenceFront}, {kFenceSide, 0, kFenceFront});
    run({-kFenceSide, 0, kFenceBack}, {kFenceSide, 0, kFenceBack});
    // The left side runs back to front and the right side front to back, which turns the pickets
    // of both outward. Swapping the ends of a run would show its rails instead.
    run({-kFenceSide, 0, kFenceBack}, {-kFenceSide, 0, kFenceFront});
    run({kFenceSide, 0, kFenceFront}, {kFenceSide, 0, kFenceBack});
}

// The leaves take the material's colour.
Mesh TreeMesh() {
    Mesh tree = Drum(0.18f, 1.2f, {0, 0.6f, 0}, 0x9A6238, 8);
    tree.Add(Shapes::Sphere(0.92f, 16).Move({0, 1.9f, 0}));
    tree.Add(Shapes::Sphere(0.6f, 12).Move({-0.62f, 1.5f, -0.2f}));
    tree.Add(Shapes::Sphere(0.56f, 12).Move({0.64f, 1.52f, -0.15f}));
    tree.litByVertex = true;
    return tree;
}

Mesh PineMesh() {
    Mesh pine = Drum(0.16f, 0.7f, {0, 0.35f, 0}, 0x8A5632, 8);
    // The tiers narrow as they rise: radius 0.95, 0.73 and 0.51, at heights 1.15, 1.77 and 2.39.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        pine.Add(Shapes::Cone(0.95f - 0.22f * tier, 1.2f, 12).Move({0, 1.15f + 0.62f * tier, 0}));
    }
    pine.litByVertex = true;
    return pine;
}

void PlantAppleTrees(SceneObject& plants) {
    Mesh tree = TreeMesh();
    for (const Vector3 apple :
         {Vector3(-0.3f, 2.45f, -0.68f), Vector3(0.42f, 2.2f, -0.78f), Vector3(0.2f, 2.78f, -0.2f),
          Vector3(-0.8f, 1.75f, -0.72f), Vector3(0.85f, 1.7f, -0.64f), Vector3(-0.08f, 1.8f, -0.92f),
          Vector3(-0.6f, 2.6f, -0.1f)}) {
        // Apples join the mesh before it is shared, so both trees carry the same ones, scaled with
        // the tree.
        tree.Add(Blob(Vector3(0.14f), apple, 0xF5403C, 8));
    }
    const MeshPtr shared = tree.Share();
    const Material leaves{.color = Color::Hex(0x3FB555), .gloss = 0.15f};
    Stand(plants, "AppleTree", shared, kAppleTree, leaves).GetTransform().SetLocalScale(Vector3(1.15f));
    Stand(plants, "AppleTree", shared, kAppleTree + Vector3(2.2f, 0, 0.1f), leaves)
        .GetTransform()
        .SetLocalScale(Vector3(0.85f));
}

// Far enough out for the tallest and the widest screen.
void PlantWoods(SceneObject& plants) {
    // One green is listed twice, which makes it twice as likely as the others.
    constexpr std::array kLeaves{0x35A852U, 0x5CC24CU, 0x2C9A62U, 0x86CF45U, 0x35A852U, 0xFFA9C4U};
    const std::array kinds{TreeMesh().Share(), PineMesh().Share()};
    const auto plant = [&](float x, float z) {
        // The upper bound is not drawn, so 0, 1 and 2 become 0, 0 and 1: about one tree in three
        // is a pine.
        const int kind = Random::Range(0, 3) / 2;
        // A pine has a fixed colour and draws no random number for it, so the kind of a tree also
        // shifts the draws that follow.
        const Color leaves =
            Color::Hex(kind == 1 ? 0x21925E : kLeaves.at(Random::Range(0, static_cast<int>(kLeaves.size()))));
        // The zero in y keeps the tree on the ground while it strays sideways.
        const Vector3 stray = Random::InsideUnitSphere() * Vector3(0.6f, 0, 0.7f);
        Stand(plants, "Tree", kinds.at(kind), Vector3(x, 0, z) + stray, {.color = leaves, .gloss = 0.1f})
            .GetTransform()
            .SetLocalScale(Vector3(Random::Range(0.85f, 1.2f)));
    };
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-10.5f, -7.0f, -4.0f, -1.0f, 2.0f, 5.0f, 8.0f}) {
            plant(side * 7, z);
        }
        for (const float x : {1.3f, 3.9f, 6.5f, 9.1f}) {
            plant(side * x, 11.6f);
            // The middle row is shifted against its neighbours: x = 1.3 gives 1.2 on the right
            // side and 0 on the left, so its trees do not simply repeat the rows before and
            // behind.
            plant(side * (x - 0.7f) + 0.6f, 15);
            plant(side * x, 19);
        }
        plant(side * 4.3f, -14.2f);
    }
}

// Tests a spot against the lanes, the house plot and the pond, each widened by 0.45 so that a
// flower does not overhang the edge.
bool IsFreeLawn(Vector2 spot) {
    const auto near = [spot](const Rect& area) { return Rect{area.min - 0.45f, area.max + 0.45f}.Contains(spot); };
    const auto around = [](Vector3 middle, Vector2 size) {
        return Rect{Vector2(middle.x, middle.z) - size / 2.0f, Vector2(middle.x, middle.z) + size / 2.0f};
    };
    return std::ranges::none_of(Paths(), near) && !near(around(kHouse, kPlotSize)) && !near(around(kPond, kPondSize));
}

void PlantFlowers(SceneObject& plants) {
    Mesh flower = Blob({0.05f, 0.04f, 0.05f}, {0, 0.13f, 0}, 0xFFC21F, 6);
    for (int petal = 0; petal < 5; ++petal) {
        // Moved out first and turned afterwards, so the five petals circle the middle 72 degrees
        // apart.
        flower.Add(Shapes::Cylinder(0.058f, 0.02f, 6).Move({0.09f, 0.1f, 0}).Rotate({0, 72 * petal, 0}));
    }
    Mesh tuft;
    for (const float lean : {-28.0f, 0.0f, 28.0f}) {
        tuft.Add(Shapes::Cone(0.055f, 0.3f, 4).Move({0, 0.13f, 0}).Rotate({0, 0, lean}));
    }
    flower.litByVertex = tuft.litByVertex = true;
    const std::array kinds{flower.Share(), tuft.Share()};
    constexpr std::array kColors{0xFFFFFFU, 0x4DB04CU, 0xFF9EC0U, 0x4DB04CU, 0xFFFFFFU, 0x46A84AU};
    for (std::size_t i = 0; i < 150; ++i) {
        // Both coordinates are drawn before the spot is tested, so a rejected spot uses up as many
        // draws as an accepted one. Moving a path adds or removes flowers near it without shifting
        // the rest.
        const float x = Random::Range(-6.5f, 6.5f);
        const float z = Random::Range(-14.0f, 11.0f);
        if (IsFreeLawn({x, z})) {
            // Even steps plant a flower and odd steps a tuft. The six colours alternate in the
            // same rhythm, so entries 0, 2 and 4 go to flowers and 1, 3 and 5 to tufts. Keep the
            // list even in length and in that order.
            const Material look{.color = Color::Hex(kColors.at(i % kColors.size())), .gloss = 0, .emission = 0.4f};
            Stand(plants, "Flower", kinds.at(i % 2), {x, 0, z}, look).castsShadows = false;
        }
    }
}

void PlantBushes(SceneObject& plants) {
    Mesh bush = Blob({0.48f, 0.42f, 0.44f}, {0, 0.3f, 0}, 0x3DB25A);
    bush.Add(Blob(Vector3(0.32f), {0.45f, 0.2f, -0.1f}, 0x4FC05E))
        .Add(Blob(Vector3(0.28f), {-0.44f, 0.18f, -0.1f}, 0x4FC05E));
    bush.litByVertex = true;
    const MeshPtr shared = bush.Share();
    for (const Vector3 spot : {Vector3(-0.6f, 0, 6.5f), Vector3(-4.1f, 0, -6.8f), Vector3(-0.9f, 0, -12.2f),
                               Vector3(3.2f, 0, -8.6f), Vector3(4.6f, 0, -8.9f)}) {
        Stand(plants, "Bush", shared, spot);
    }
}

void BuildPond(SceneObject& world) {
    // A round drum of diameter `scale` is stretched to the pond's size, which makes an ellipse.
    // The three rings rise by 0.01 each, so the smaller ones show on top.
    const auto pool = [](float scale, float height, std::uint32_t color) {
        return Drum(scale / 2, 0.01f, kUp * height, color, 36).Scale({kPondSize.x, 1, kPondSize.y});
    };
    Mesh pond = pool(1, 0, 0xEBD39A).Add(pool(0.9f, 0.01f, 0x7ADCF5)).Add(pool(0.72f, 0.02f, 0x55C4F0));
    pond.Add(Drum(0.22f, 0.01f, {0.8f, 0.03f, 0.3f}, 0x3DB25A))
        .Add(Drum(0.16f, 0.01f, {0.95f, 0.03f, -0.15f}, 0x4FC05E));
    Inlay(world, "Pond", pond, kPond);

    Mesh duck =
        Blob({0.18f, 0.15f, 0.26f}, kUp * 0.1f, 0xFFE14D).Add(Blob(Vector3(0.13f), {0, 0.32f, 0.15f}, 0xFFE14D));
    duck.Add(Blob({0.07f, 0.035f, 0.09f}, {0, 0.3f, 0.29f}, 0xFF8A2B, 8));
    for (const float x : {-0.08f, 0.08f}) {
        duck.Add(Blob(Vector3(0.025f), {x, 0.37f, 0.24f}, 0x2A2140, 6));
    }
    // The pivot of the duck's circle, a little left of the pond's middle. With a radius of 0.6 the
    // duck swims between 0.8 left and 0.4 right of the middle, short of the two pads on the right.
    SceneObject& round = ChildAt(world, "DucksRound", kPond - 0.2f * kRight);
    // The duck starts left of the pivot with its beak toward +z, which is the way a growing angle
    // carries it, so it swims forward.
    Stand(round, "Duck", duck.Share(), -0.6f * kRight, {.emission = 0.3f});
    Transform& turn = round.GetTransform();
    // Linear easing, and an end angle equal to the start, hide the seam between loops.
    Tweens::Value(turn, 0.0f, 360.0f, 14, [&turn](float angle) { turn.SetLocalEuler(kUp * angle); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever);
}

}  // namespace

void BuildGrounds(SceneObject& world) {
    BuildFloors(world.AddChild("Floors"));
    Inlay(world, "Lawn", LawnMesh(), Vector3(0));
    BuildPond(world);
    BuildFence(world.AddChild("Fence"));
    SceneObject& plants = world.AddChild("Plants");
    PlantAppleTrees(plants);
    PlantBushes(plants);
    // Woods come first, so a change in the number of trees also moves the flowers.
    Random::WithSeed(kScatterSeed, [&plants] {
        PlantWoods(plants);
        PlantFlowers(plants);
    });
}
