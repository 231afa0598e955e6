/*
 * Builds a belt that runs from the intake, round a bend and through the press to the tray. Route
 * gives the points of one spline, and the frame and the slats are laid out along it, so changing
 * the points moves them together. The press stands on the way with a trigger, a converter and a
 * component that makes it thump. BuildConveyor has to set the spline's points before the frame is
 * sampled, and it returns references to components that belong to the scene.
 */
#include "scenes/yard/Conveyor.h"

#include "engine/core/Shared.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineFollower.h"
#include "engine/tween/Tweens.h"
#include "scenes/yard/Goods.h"
#include "scenes/yard/Toys.h"
#include "scenes/yard/YardContent.h"
#include "scenes/yard/YardPlan.h"
#include "stackkit/production/ProductionLineController.h"
#include "stackkit/production/ProductionLineEnd.h"
#include "stackkit/production/StackableConverter.h"

using namespace engine;
using namespace Toys;
using namespace YardPlan;

namespace {

// The path height, the frame and the slats are all derived from this, so the belt can be raised
// here.
constexpr float kBeltTop = 0.5f;
// The path runs through the middles of the crates.
constexpr float kPathHeight = kBeltTop + kCrateSpacing.y / 2;
constexpr float kBeltWidth = 0.86f;

// Runs along z from the intake, turns the corner and goes on along x to the tray. The bend is a
// quarter circle of radius 1.3: its middle lies 1.3 * (1 - cos 45°), about 0.38, from the corner
// on both axes. The points at 1.7 lie on the straights and hold the curve to them on either side
// of the bend.
std::vector<Vector3> Route() {
    const float x = kIntake.x;
    const float z = kPress.z;
    return {{x, kPathHeight, kIntake.z - 1.45f}, {x, kPathHeight, z + 1.7f}, {x, kPathHeight, z + 1.3f},
            {x + 0.38f, kPathHeight, z + 0.38f}, {x + 1.3f, kPathHeight, z}, {x + 1.7f, kPathHeight, z},
            {kTray.x - 1.45f, kPathHeight, z}};
}

Mesh FrameMesh(const Spline& spline) {
    constexpr int kPieces = 48;
    // Each piece is 1.7 times as long as the distance between two samples, so neighbours overlap
    // and no gaps open on the outside of the bend.
    const float length = spline.Length() / kPieces * 1.7f;
    Mesh frame;
    // Runs up to and including the last index, which makes 49 pieces and puts one on each end of
    // the path.
    for (int i = 0; i <= kPieces; ++i) {
        const auto [position, rotation] = spline.Evaluate(static_cast<float>(i) / kPieces);
        Mesh piece = Block({kBeltWidth, 0.1f, length}, {0, kBeltTop - 0.07f, 0}, 0x3B4068);
        for (const float side : {-1.0f, 1.0f}) {
            piece.Add(Block({0.13f, 0.26f, length}, {side * kBeltWidth / 2, kBeltTop - 0.08f, 0}, 0xFFC53A));
            // True for 0, 8, 16 and so on up to 48, which gives seven pairs of legs.
            if (i % 8 == 0) {
                piece.Add(Block({0.12f, 0.32f, 0.14f}, {side * kBeltWidth / 2, 0.16f, 0}, 0x6A7096));
            }
        }
        // Just the direction is taken from the spline, because its rotation also carries the roll
        // meant for the riders and would tip the frame over. The height is dropped as well: the
        // pieces are already modelled from the ground up.
        const Vector3 way = rotation * kForward;
        frame.Add(piece.Rotate(ToEuler(LookRotation(way))).Move({position.x, 0, position.z}));
    }
    frame.litByVertex = true;
    return frame;
}

// Slats that ride round with the goods are what shows the belt moving.
void AddSlats(SceneObject& belt, Spline& spline, float speed) {
    constexpr int kSlats = 18;
    // A follower sits at path height, half a crate above the belt, so the slat is modelled that
    // much lower to lie on the surface.
    Mesh slat = Block({kBeltWidth - 0.14f, 0.03f, 0.12f}, {0, kBeltTop - kPathHeight - 0.01f, 0}, 0x6F77AD);
    const MeshPtr shared = slat.Share();
    for (int i = 0; i < kSlats; ++i) {
        auto& follower = AddModel(belt, "Slat", shared, kMatt).GetObject().AddComponent<SplineFollower>();
        follower.spline = spline;
        follower.followSpeed = speed;
        follower.follow = follower.loops = true;
        // Dividing by the number of slats spaces them evenly round the loop, with slat 9 starting
        // at 0.5. Dividing by one less would put the last at 1, where it would coincide with the
        // first as the path wraps.
        follower.percent = static_cast<float>(i) / kSlats;
        // The same roll that the goods get, which the spline's opposite roll cancels.
        follower.rotationOffset = {0, 0, ProductionLineController::kRiderRoll};
    }
}

Mesh PressMesh() {
    constexpr std::uint32_t kCase = 0x23B5C9;
    Mesh press = Block({1.7f, 1.5f, 1.4f}, {0, 0.75f, 0}, kCase, 0.2f);
    press.Add(Block({1.84f, 0.2f, 1.54f}, {0, 1.48f, 0}, 0xFFFFFF, 0.1f));
    press.Add(Block({1.56f, 0.1f, 1.26f}, {0, 1.56f, 0}, 0x45CFE0, 0.05f));
    // Stands out 0.02 beyond the case on the two faces that the belt passes through, and so
    // appears there as a dark opening from 0.48 to 1.22 high.
    press.Add(Block({1.74f, 0.74f, 0.92f}, {0, 0.85f, 0}, 0x1D2145));
    press.Add(Drum(0.42f, 0.14f, {0.3f, 1.63f, 0}, 0x39406E));
    press.Add(Drum(0.15f, 0.6f, {-0.52f, 1.85f, 0.25f}, 0xFF6B57))
        .Add(Drum(0.2f, 0.1f, {-0.52f, 2.16f, 0.25f}, 0xFFFFFF));
    // A coin on its face says what it is for.
    Mesh badge = Drum(0.46f, 0.08f, Vector3(0), 0xFFFFFF, 24).Add(Drum(0.38f, 0.12f, Vector3(0), 0xF9B91C, 24));
    badge.Add(StarTile(0.28f, 0.02f).Move(kUp * 0.08f).Paint(Color::Hex(0xFFF3B0)));
    // The badge is modelled lying flat and then tipped up against the front, whose face is at z =
    // -0.7.
    return press.Add(badge.Rotate({-90, 0, 0}).Move({0, 0.72f, -0.72f}));
}

ParticleSystem& AddSparks(SceneObject& press) {
    // Just above the cap of the chimney in PressMesh, so the two have to be moved together.
    auto& sparks = ChildAt(press, "Sparks", {-0.52f, 2.25f, 0.25f}).AddComponent<ParticleSystem>();
    sparks.motif = Motif::Sparkle;
    sparks.startColor = Color::Hex(0xFFF0A0);
    sparks.burstCount = 7;
    sparks.size = {0.3f, 0.5f};
    sparks.spread = 35;
    return sparks;
}

// Thumps whenever a crate comes in.
class PressMotion : public Component, public ContactListener {
public:
    Ref<Transform> housing;
    Ref<ParticleSystem> sparks;

    void OnTriggerEnter(Collider& /*crate*/) override {
        // A crate may arrive while the last thump is still springing back, and the old tween would
        // then fight the new one. The squash is set outright, so quick arrivals do not add up.
        Tweens::Kill(*housing);
        housing->SetLocalScale({1.1f, 0.86f, 1.1f});
        Tweens::Scale(*housing, Vector3(1), 0.35f).SetEase(Ease::OutBack);
        sparks->Play();
    }
};

void BuildPress(const YardContext& yard) {
    SceneObject& press = ChildAt(yard.world, "Press", kPress);
    // The thump scales this child and not the press, so the trigger keeps its size. The piston
    // hangs from the housing and is squashed with it.
    SceneObject& housing = AddModel(press, "Housing", PressMesh().Share(), {.emission = 0.15f}).GetObject();
    Mesh plunger = Drum(0.12f, 0.6f, -0.3f * kUp, 0xD5DAEE).Add(Blob({0.36f, 0.18f, 0.36f}, Vector3(0), 0xFF6B57, 16));
    Transform& piston = Stand(housing, "Piston", plunger.Share(), {0.3f, 2.15f, 0}, kPlastic).GetTransform();
    Tweens::MoveLocal(piston, {0.3f, 1.82f, 0}, 0.45f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);

    // Set so that the crate is out of sight when it goes.
    AddTrigger(press, YardLayer::kPress, Vector3(0.3f), {0.1f, kPathHeight, 0});
    auto& motion = press.AddComponent<PressMotion>();
    motion.housing = housing.GetTransform();
    motion.sparks = AddSparks(press);
    auto& converter = press.AddComponent<StackableConverter>();
    converter.StackableMoney = yard.coin;
    converter.ConvertedStackSpacing = {0, kCoinSpacing.y, 0.36f};
}

}  // namespace

Conveyor BuildConveyor(const YardContext& yard) {
    SceneObject& belt = yard.world.AddChild("Belt");
    auto& spline = belt.AddComponent<Spline>();
    spline.SetPoints(Route());
    // Undoes the roll that the line gives its riders, so that they stand upright.
    spline.roll = -ProductionLineController::kRiderRoll;
    auto& line = belt.AddComponent<ProductionLineController>();
    // Read once while building, and passed on to the slats below so that they keep pace with the
    // goods.
    line.lineSpeed = Shared<YardContent>().beltSpeed;
    AddModel(belt, "Frame", FrameMesh(spline).Share(), {.gloss = 0, .emission = 0.2f}).castsShadows = false;
    AddSlats(belt, spline, line.lineSpeed);
    BuildPress(yard);

    // Sits on the last point of the route, with its trigger shifted 0.3 further along x.
    SceneObject& chute = ChildAt(belt, "Chute", Route().back());
    AddTrigger(chute, YardLayer::kChute, {0.6f, 1, 0.6f}, {0.3f, 0, 0});
    return {line, chute.AddComponent<ProductionLineEnd>()};
}
