/*
 * Builds the house for each upgrade level from boxes and extruded outlines. Wings, doors and
 * windows are separate meshes that agree on one front plane, kFront, so a house is put together by
 * adding them up. HouseLevels turns the table kHouses into templates in level order. A template
 * builds its mesh when it is run, and adds a smoking chimney if the table gives a place for one.
 */
#include "scenes/yard/Houses.h"

#include <array>
#include <cmath>

#include "engine/graphics/ParticleSystem.h"
#include "scenes/yard/Toys.h"
#include "scenes/yard/YardContent.h"
#include "stackkit/upgrades/StaticUpgradable.h"

using namespace engine;
using namespace Toys;

namespace {

// The z of the front walls. Doors and windows are centred on it, and the walls run back from it
// toward +z.
constexpr float kFront = -1.3f;
constexpr std::uint32_t kTrim = 0xFFFFFF;

struct Wing {
    float x;
    // Of the walls.
    Vector3 size;
    std::uint32_t walls;
    std::uint32_t roof;
    // Moves the wing back from kFront. Its windows need the same value, or they float in front of
    // the wall or sink into it.
    float setBack = 0;
};

// Walls under a tiled roof whose gable faces the front.
Mesh WingMesh(const Wing& wing) {
    constexpr float kPitch = 38;
    constexpr int kCourses = 4;
    const float half = wing.size.x / 2;
    // Half the width times the slope gives the rise. The cottage is 2.5 wide with walls of 1.35:
    // 1.25 * 0.78 = 0.98, so its ridge is at about 2.33.
    const float ridge = wing.size.y + half * std::tan(glm::radians(kPitch));
    const std::array<Vector2, 5> gable{{{-half, 0}, {half, 0}, {half, wing.size.y}, {0, ridge}, {-half, wing.size.y}}};
    Mesh mesh = Shapes::Extrude(gable, wing.size.z).Rotate({-90, 0, 0}).Paint(Color::Hex(wing.walls));
    mesh.Add(Block({wing.size.x + 0.12f, 0.16f, wing.size.z + 0.12f}, {0, 0.08f, wing.size.z / 2}, 0xB9B4C6));
    // The length of the slope plus 0.22 for the eaves, split into equal courses. For the cottage
    // that is (1.59 + 0.22) / 4, about 0.45.
    const float course = (half / std::cos(glm::radians(kPitch)) + 0.22f) / kCourses;
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < kCourses; ++i) {
            // The order of the steps matters. A course is first tilted 7 degrees about its own
            // middle, which lifts its lower edge over the next one, then slid down the slope, then
            // pitched with the roof, then raised to the ridge. The extra 0.04 makes neighbours
            // overlap.
            mesh.Add(Shapes::Box({course + 0.04f, 0.13f, wing.size.z + 0.26f})
                         .Paint(Lerp(Color::Hex(wing.roof), kWhite, i % 2 == 0 ? 0.12f : 0))
                         .Rotate({0, 0, side * 7})
                         .Move({side * course * (static_cast<float>(i) + 0.5f), 0.05f, wing.size.z / 2})
                         .Rotate({0, 0, -side * kPitch})
                         .Move({0, ridge, 0}));
        }
    }
    mesh.Add(Block({0.2f, 0.16f, wing.size.z + 0.32f}, {0, ridge + 0.08f, wing.size.z / 2}, wing.roof));
    // Until here the front wall stands at z = 0.
    return mesh.Move({wing.x, 0, kFront + wing.setBack});
}

// Frame and leaf share a centre, but the leaf is 0.12 deep against 0.08, so it stands 0.02 proud.
Mesh Door(std::uint32_t color) {
    return Block({0.72f, 1.04f, 0.08f}, {0, 0.52f, kFront}, kTrim)
        .Add(Block({0.56f, 0.94f, 0.12f}, {0, 0.48f, kFront}, color))
        .Add(Blob(Vector3(0.05f), {0.17f, 0.5f, kFront - 0.08f}, 0xFFD23E, 6))
        .Add(Block({0.9f, 0.1f, 0.36f}, {0, 0.05f, kFront - 0.18f}, 0xD8D4E0));
}

// Put together around the origin and moved as a whole. The depths grow from frame to pane to bars,
// so each shows in front of the one before.
Mesh Window(float x, float y, float setBack = 0) {
    return Block({0.56f, 0.6f, 0.08f}, Vector3(0), kTrim)
        .Add(Block({0.44f, 0.48f, 0.1f}, Vector3(0), 0x7FD4FF))
        .Add(Block({0.05f, 0.5f, 0.12f}, Vector3(0), kTrim))
        .Add(Block({0.46f, 0.05f, 0.12f}, Vector3(0), kTrim))
        .Add(Block({0.62f, 0.1f, 0.24f}, {0, -0.33f, -0.04f}, 0xFF7FA5))
        .Move({x, y, kFront + setBack});
}

Mesh Shed() {
    return WingMesh({0, {1.5f, 1.15f, 1.4f}, 0xF0BA78, 0xB5713F}).Add(Door(0x8A4F2A));
}

Mesh Cottage() {
    return WingMesh({0, {2.5f, 1.35f, 1.9f}, 0xFFF0CF, 0xEE5A48})
        .Add(Door(0x2F9E6B))
        .Add(Window(-0.82f, 0.8f))
        .Add(Window(0.82f, 0.8f));
}

Mesh Farmhouse() {
    Mesh mesh = WingMesh({0, {2.7f, 2.3f, 2.1f}, 0xFFE08A, 0x4A7BE8}).Add(Door(0xE0483C)).Add(Window(0, 1.85f));
    for (const float x : {-0.87f, 0.87f}) {
        mesh.Add(Window(x, 0.8f)).Add(Window(x, 1.85f));
    }
    return mesh;
}

Mesh Manor() {
    constexpr float kWingsBack = 0.4f;
    Mesh mesh = WingMesh({0, {1.9f, 3.2f, 2.3f}, 0xFFF6EA, 0x8B55E6}).Add(Door(0xE0483C));
    for (const float side : {-1.0f, 1.0f}) {
        // The side wings reach from 0.85 to 2.15 and the middle one ends at 0.95, so they overlap
        // by 0.1 and leave no gap.
        mesh.Add(WingMesh({side * 1.5f, {1.3f, 2.1f, 1.8f}, 0xFFD9E2, 0x8B55E6, kWingsBack}));
        mesh.Add(Window(side * 1.55f, 0.8f, kWingsBack)).Add(Window(side * 1.55f, 1.7f, kWingsBack));
        mesh.Add(Window(side * 0.42f, 1.7f)).Add(Window(side * 0.42f, 2.6f));
    }
    // The middle ridge is at about 3.94, so the star stands above the roof.
    return mesh.Add(StarTile(0.42f, 0.1f).Rotate({-70, 0, 0}).Move({0, 4.4f, kFront}).Paint(Color::Hex(0xFFD23E)));
}

// `top` is the mouth, where the smoke starts, and the stack hangs 0.9 below it. It must reach into
// the roof: at the cottage it ends at 1.65, under a slope that is at about 1.78 there.
void AddChimney(SceneObject& house, Vector3 top) {
    Mesh stack =
        Block({0.34f, 0.9f, 0.34f}, {0, -0.45f, 0}, 0xC96A55).Add(Block({0.44f, 0.12f, 0.44f}, Vector3(0), 0xE8D9CC));
    stack.Add(Block({0.26f, 0.14f, 0.26f}, Vector3(0), 0x4A3B48));
    auto& smoke = Stand(house, "Chimney", stack.Share(), top).GetObject().AddComponent<ParticleSystem>();
    smoke.startColor = kWhite.WithAlpha(0.75f);
    smoke.burstCount = 0;
    // No burst, just a steady flow: with lives of 1.6 to 2.2 seconds, four to six puffs are in the
    // air.
    smoke.rate = 2.5f;
    smoke.playOnEnable = true;
    smoke.lifetime = {1.6f, 2.2f};
    smoke.speed = {0.6f, 0.8f};
    smoke.size = {0.22f, 0.3f};
    smoke.endSize = 2.2f;
    smoke.spread = 16;
    smoke.drag = 0.2f;
}

struct House {
    const char* name;
    Mesh (*mesh)();
    std::optional<Vector3> chimney;
};

// The position in the table is the level. Too many entries fail to compile, but a missing one
// leaves an empty row with a null mesh function.
constexpr std::array<House, YardContent::kHouseLevels> kHouses{{{"Shed", Shed, std::nullopt},
                                                                {"Cottage", Cottage, Vector3(0.7f, 2.55f, -0.2f)},
                                                                {"Farmhouse", Farmhouse, Vector3(0.75f, 3.55f, -0.1f)},
                                                                {"Manor", Manor, Vector3(0.55f, 4.2f, 0.2f)}}};

}  // namespace

std::vector<ObjectTemplate> HouseLevels() {
    std::vector<ObjectTemplate> levels;
    for (const House& house : kHouses) {
        // Counted before the push, so the shed gets 1 and the manor 4.
        const int level = static_cast<int>(levels.size()) + 1;
        levels.push_back({house.name, [house, level](SceneObject& object) {
                              object.AddComponent<StaticUpgradable>().level = level;
                              AddModel(object, "Model", house.mesh().Share(), {.gloss = 0.15f, .emission = 0.25f});
                              if (house.chimney) {
                                  AddChimney(object, *house.chimney);
                              }
                          }});
    }
    return levels;
}
