/*
 * Assembles the player's character from a root that moves, a figure that is animated and a trigger
 * that collects money. The root carries the body, the collider, the input and the controllers,
 * while the figure below it holds the meshes, the Animator and the rack for the crates. The
 * Animator runs a walking clip whose pose is computed by Rig, and the clip's events set off the
 * puffs under the feet. BuildFarmer links the parts through Player and reads speeds and upgrades
 * from the shared YardContent.
 */
#include "scenes/yard/Farmer.h"

#include <array>
#include <cmath>

#include "engine/canvas/Animator.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "library/motion/LerpFollow.h"
#include "scenes/yard/Goods.h"
#include "scenes/yard/Toys.h"
#include "scenes/yard/YardContent.h"
#include "scenes/yard/YardPlan.h"
#include "stackkit/money/MoneyCollector.h"
#include "stackkit/player/GroundReader.h"
#include "stackkit/player/JoystickReader.h"
#include "stackkit/player/Player.h"
#include "stackkit/player/PlayerAnimationController.h"
#include "stackkit/player/PlayerController.h"
#include "stackkit/player/WalkEffect.h"
#include "stackkit/saving/PlayerSaveController.h"
#include "stackkit/stacks/StackHolders.h"
#include "stackkit/stacks/StackPoint.h"

using namespace engine;
using namespace Toys;
using namespace Tolva::Packages;

namespace {

constexpr std::uint32_t kSkin = 0xFFD2A8;
constexpr std::uint32_t kDenim = 0x1F8FD6;
constexpr std::uint32_t kShirt = 0xFFF8EC;
constexpr std::uint32_t kStraw = 0xFFD95E;
constexpr std::uint32_t kLeather = 0x7A4526;
constexpr Material kToy{.gloss = 0.35f, .emission = 0.25f};
// The ground covered by two steps.
constexpr float kStride = 1.9f;

Mesh TorsoMesh() {
    Mesh torso = Blob({0.34f, 0.34f, 0.29f}, {0, 0.6f, 0}, kDenim, 16);
    torso.Add(Blob({0.3f, 0.24f, 0.25f}, {0, 0.82f, 0}, kShirt));
    for (const float x : {-0.14f, 0.14f}) {
        torso.Add(Blob({0.055f, 0.24f, 0.27f}, {x, 0.8f, 0}, kDenim));
        torso.Add(Blob(Vector3(0.045f), {x, 0.72f, 0.265f}, 0xFFD23E, 6));
    }
    // The rack that the crates stand on.
    for (const float x : {-0.17f, 0.17f}) {
        torso.Add(Block({0.08f, 0.5f, 0.08f}, {x, 0.77f, -0.32f}, 0xC98544));
        // The top of these bearers is at 0.56 + 0.04 = 0.6, the height at which BuildRack puts the
        // pile, so the two have to be changed together.
        torso.Add(Block({0.08f, 0.08f, 0.46f}, {x, 0.56f, -0.52f}, 0xC98544));
    }
    return torso.Add(Block({0.46f, 0.08f, 0.09f}, {0, 0.56f, -0.75f}, 0xE0A25C));
}

Mesh HeadMesh() {
    // Everything is placed round the middle of the head. The final move lifts it by 0.36, so that
    // the origin ends up near the neck and the head nods from there.
    Mesh head = Blob({0.45f, 0.41f, 0.42f}, Vector3(0), kSkin, 20);
    head.Add(Blob({0.46f, 0.36f, 0.4f}, {0, 0.05f, -0.07f}, kLeather, 16));
    Mesh hat = Blob({0.58f, 0.05f, 0.56f}, Vector3(0), kStraw, 20);
    hat.Add(Blob({0.34f, 0.3f, 0.34f}, kUp * 0.04f, kStraw, 16)).Add(Drum(0.35f, 0.1f, kUp * 0.08f, 0xFF5F7E, 20));
    head.Add(hat.Rotate({-10, 0, 0}).Move({0, 0.29f, -0.06f}));
    head.Add(Blob({0.06f, 0.05f, 0.05f}, {0, -0.06f, 0.42f}, 0xF7A982, 8));
    head.Add(Blob({0.085f, 0.04f, 0.03f}, {0, -0.18f, 0.365f}, 0xB8433A, 8));
    for (const float side : {-1.0f, 1.0f}) {
        head.Add(Blob({0.052f, 0.075f, 0.04f}, {side * 0.16f, 0.03f, 0.375f}, 0x2A2140, 8));
        head.Add(Blob({0.075f, 0.05f, 0.04f}, {side * 0.27f, -0.1f, 0.3f}, 0xFF9C94, 8));
        head.Add(Blob({0.06f, 0.09f, 0.07f}, {side * 0.45f, -0.04f, 0.02f}, kSkin, 8));
    }
    // Chin up, so that the face is seen from above.
    return head.Rotate({-20, 0, 0}).Move({0, 0.36f, 0.06f});
}

// The joints of the figure. Limbs hang from their origins, the left one first.
struct Rig {
    // The figure itself, and so the parent of the other joints: what moves it carries them along.
    Ref<Transform> body;
    Ref<Transform> head;
    std::array<Ref<Transform>, 2> arms;
    std::array<Ref<Transform>, 2> legs;

    // The clip stands still with the character, so the swing fades in and out by a parameter of its own.
    void operator()(Animator& animator, float share) const {
        // The speed parameter is a distance per fixed step, so this is what a speed of 3 covers in
        // one. At 3 or more the limbs swing fully, at 1.5 by half.
        constexpr float kBriskStep = 3 * Time::kFixedDelta;
        const float wanted = Clamp01(animator.GetFloat(PlayerAnimationController::kSpeed) / kBriskStep);
        // Closes part of the gap in each frame, about 14 / 60 = 0.23 of it at 60 frames a second.
        // The value is kept in the animator because this call is const and Rig has no state of its
        // own.
        const float swing = Lerp(animator.GetFloat("swing"), wanted, 14 * Time::Delta());
        animator.SetFloat("swing", swing);

        // One cycle is two steps: the stride is 1 at a share of 0.25, 0 at 0.5 and -1 at 0.75.
        // Scaled by the swing, it vanishes when the character stands.
        const float stride = std::sin(2 * kPi * share) * swing;
        // Weighted the opposite way, so breathing takes over as the walk fades out. It runs on the
        // clock because the clip's share does not advance at a standstill.
        const float breath = static_cast<float>(std::sin(Time::Now() * 2.6)) * (1 - swing);
        // The absolute value lifts the body twice in a cycle, once per step. It is lowest at
        // shares of 0, 0.5 and 1, where the clip's footstep events are.
        body->SetLocalPosition(kUp * (0.17f * std::abs(stride) + 0.012f * breath));
        body->SetLocalEuler({7 * swing, 0, 5 * stride});
        head->SetLocalEuler({2 * breath - 5 * swing, 0, -4 * stride});
        for (std::size_t i = 0; i < 2; ++i) {
            // The sign mirrors left and right, and the leg takes the opposite sign of its arm.
            // With a stride of 1 the left arm turns by -55 degrees and the left leg by 48.
            const float side = i == 0 ? -1 : 1;
            arms.at(i)->SetLocalEuler({side * 55 * stride, 0, side * (24 + 3 * breath)});
            legs.at(i)->SetLocalEuler({-side * 48 * stride, 0, 0});
        }
    }
};

Rig BuildFigure(SceneObject& figure) {
    const auto joint = [&figure](const char* name, MeshPtr mesh, Vector3 at) -> Transform& {
        MeshRenderer& model = Stand(figure, name, std::move(mesh), at, kToy);
        model.castsShadows = false;
        return model.GetTransform();
    };
    // Modelled downwards from the origin, so turning the joint swings the limb from the shoulder.
    // Both arms share the mesh, as both legs share theirs.
    const MeshPtr arm =
        Blob({0.1f, 0.2f, 0.1f}, {0, -0.13f, 0}, kShirt).Add(Blob(Vector3(0.1f), {0, -0.35f, 0}, kSkin)).Share();
    const MeshPtr leg = Blob({0.12f, 0.22f, 0.12f}, {0, -0.14f, 0}, kDenim)
                            .Add(Blob({0.13f, 0.1f, 0.2f}, {0, -0.33f, 0.06f}, kLeather))
                            .Share();
    // Not part of the rig: it stays fixed to the figure and moves with it.
    AddModel(figure, "Torso", TorsoMesh().Share(), kToy);
    return {.body = figure.GetTransform(),
            .head = joint("Head", HeadMesh().Share(), {0, 0.98f, 0}),
            .arms = {joint("Arm", arm, {-0.29f, 0.9f, 0}), joint("Arm", arm, {0.29f, 0.9f, 0})},
            .legs = {joint("Leg", leg, {-0.16f, 0.42f, 0}), joint("Leg", leg, {0.16f, 0.42f, 0})}};
}

// Makes one puff and pairs it with the mask of a single layer, so each kind of ground has an
// effect of its own. A size of 0.14 gives particles from 0.14 to 0.224.
FootParticleByLayer Kick(SceneObject& farmer, int layer, Motif motif, Color color, float size) {
    auto& puff = ChildAt(farmer, "Kick", {0, 0.1f, -0.15f}).AddComponent<ParticleSystem>();
    puff.motif = motif;
    puff.startColor = color;
    puff.burstCount = 5;
    puff.lifetime = {0.35f, 0.55f};
    puff.speed = {0.8f, 1.6f};
    puff.size = {size, size * 1.6f};
    puff.spread = 70;
    puff.spin = 200;
    return {{puff}, SingleLayer(layer)};
}

void Animate(SceneObject& farmer, SceneObject& figure) {
    auto& steps = farmer.AddComponent<WalkEffect>();
    steps.footParticles = {Kick(farmer, YardLayer::kLawn, Motif::Confetti, Color::Hex(0x3C9E3F), 0.14f),
                           Kick(farmer, YardLayer::kPath, Motif::Dot, kWhite.WithAlpha(0.85f), 0.24f)};
    auto& animator = figure.AddComponent<Animator>();
    // The clip's rate follows the speed, a distance per fixed step, so the fixed step cancels out
    // and a cycle lasts kStride / speed: at 3 units a second 1.9 / 3, about 0.63 seconds. This
    // keeps the feet in step with the ground. Filling in the pose is also what builds the meshes
    // and joints.
    animator.clips = {{.name = "Walk",
                       .duration = kStride * Time::kFixedDelta,
                       .loops = true,
                       .pose = BuildFigure(figure),
                       .events = {{0.5f, "Footstep"}, {1, "Footstep"}},
                       .speedParameter = std::string(PlayerAnimationController::kSpeed)}};
    animator.EventReached.Add({&steps, &WalkEffect::Footstep});
    figure.AddComponent<PlayerAnimationController>();
}

// Each crate trails the one below it, which makes the pile lean and sway.
void BuildSwayingSlot(SceneObject& slot) {
    // Serves as the builder of the rack's slot prefab, so a slot gets its follower together with
    // the StackPoint that refers to it.
    auto& follower = slot.AddComponent<LerpFollow>();
    follower.updateType = Tolva::UpdateType::LateUpdate;
    follower.speed = 27;
    slot.AddComponent<StackPoint>().followBehaviour = follower;
}

StackController& BuildRack(SceneObject& figure) {
    SceneObject& rack = ChildAt(figure, "Rack", {0, 0.6f, -0.72f});
    auto& stack = rack.AddComponent<Stack>();
    stack.dimensions = {1, 0, 0};
    stack.spacing = kCrateSpacing;
    stack.StackPointPrefab = {"Slot", BuildSwayingSlot};
    auto& controller = rack.AddComponent<StackController>();
    controller.acceptedTypes = {{StackItemType::None}};
    controller.iterate = true;
    // The rack is 0.72 behind the figure's middle, and the shift of 0.68 brings the trigger back
    // to -0.04. The hands therefore reach about as far in front as behind.
    AddTrigger(rack, YardLayer::kHands, {1, 1.4f, 1}, {0, 0, 0.68f});
    return controller;
}

PlayerController& AddLegs(SceneObject& farmer) {
    farmer.layer = YardLayer::kPlayer;
    auto& body = farmer.AddComponent<Rigidbody>();
    // The controller moves the body itself, which goes with fullKinematic below.
    body.isKinematic = body.interpolate = true;
    auto& shape = farmer.AddComponent<CapsuleCollider>();
    shape.radius = 0.2f;
    shape.center = kUp;

    auto& ground = farmer.AddComponent<GroundReader>();
    ground.WalkableGround = MaskOf(YardLayer::kLawn) | MaskOf(YardLayer::kPath);
    // Built from the walkable mask, so a layer added there is included here too. Off-limits ground
    // is in this mask alone.
    ground.GoundLayers = ground.WalkableGround | MaskOf(YardLayer::kOffLimits);
    farmer.AddComponent<JoystickReader>();
    auto& controller = farmer.AddComponent<PlayerController>();
    // Starts at the first step of the speed upgrade, so that list must not be empty.
    controller.movementSpeed = Shared<YardContent>().speed.upgradeData.front().value;
    controller.rotationSpeed = 12;
    controller.fullKinematic = true;
    return controller;
}

}  // namespace

Player& BuildFarmer(const YardContext& yard) {
    SceneObject& farmer = ChildAt(yard.world, "Farmer", YardPlan::kStart);
    farmer.GetTransform().SetLocalEuler({0, 165, 0});
    auto& player = farmer.AddComponent<Player>();
    player._playerController = AddLegs(farmer);
    player.MovementSpeedUpgrade = Shared<YardContent>().speed;
    player.StackCapacityUpgrade = Shared<YardContent>().carry;
    farmer.AddComponent<PlayerSaveController>().savedata.guid = "yard-farmer";

    // A child of its own, so that the bobbing and leaning of the walk leave the physics body
    // alone.
    SceneObject& figure = farmer.AddChild("Figure");
    Animate(farmer, figure);
    // Player and PlayerStack get the same controller. The rack hangs from the figure, so the pile
    // moves with the walk.
    player._stackController = farmer.AddComponent<PlayerStack>().stackcontroller = BuildRack(figure);

    // Hangs from the farmer and not from the figure, which keeps the trigger from bobbing.
    SceneObject& purse = ChildAt(farmer, "Purse", kUp);
    AddTrigger(purse, YardLayer::kPurse, {1.3f, 2, 1.3f}, Vector3(0));
    purse.AddComponent<MoneyCollector>();
    return player;
}
