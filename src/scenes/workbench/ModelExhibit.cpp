/*
 * Lays out a camera and a round table with models on it, all in code. The table's top is at height
 * 0, and the other heights are measured from there. A ball shuttles along x between two springs,
 * five shapes turn on the far rim and five balls in different finishes on the near one, and coins
 * spray up at the back. Two small components move things each frame; the particle systems and the
 * trail are set up once, and the shuttle fires the sparks.
 */
#include "scenes/workbench/ModelExhibit.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Shapes.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TrailRenderer.h"

using namespace engine;

namespace {

constexpr Color kCoral = Color::Hex(0xFF5470);
constexpr Color kOrange = Color::Hex(0xFF9F2E);
constexpr Color kGold = Color::Hex(0xFFD23F);
constexpr Color kGreen = Color::Hex(0x3DD675);
constexpr Color kCyan = Color::Hex(0x2EC4E8);
constexpr Color kViolet = Color::Hex(0xA862FA);

// How far from the middle each spring is anchored, on either side.
constexpr float kSpringFoot = 3.7f;
constexpr float kBallRadius = 0.45f;
// The difference between the two lengths, 0.85, is how far the ball can press a spring in. Shuttle
// works out its path from these values, so shape and movement stay in step.
constexpr Shapes::SpringShape kSpring{.length = 1.6f,
                                      .squashedLength = 0.75f,
                                      .coilRadius = 0.3f,
                                      .wireRadius = 0.055f,
                                      .padRadius = 0.44f,
                                      .padThickness = 0.16f};

class Turntable : public Component {
public:
    Vector3 degreesPerSecond{0, 50, 0};

    // Scaled by the frame's time, so the speed does not depend on the frame rate.
    void OnUpdate() override { GetTransform().Rotate(degreesPerSecond * Time::Delta()); }
};

// Swings along x, squashing the spring at either end.
class Shuttle : public Component {
public:
    std::array<Ref<MeshRenderer>, 2> springs;
    Ref<ParticleSystem> sparks;

    void OnUpdate() override {
        // The farthest the ball's centre may go: 3.7 - 0.75 - 0.45 = 2.5, where the ball just
        // touches a fully squashed spring.
        const float reach = kSpringFoot - kSpring.squashedLength - kBallRadius;
        const float travel = kSpring.length - kSpring.squashedLength;
        // Counts the turning points passed so far. The sine peaks at phases 0.5, 1.5, 2.5 and so
        // on, and adding a half puts those on whole numbers.
        const float turnsBefore = std::floor(phase + 0.5f);
        phase += Time::Delta();
        // One crossing takes a second, and a full swing there and back takes two.
        const float x = reach * std::sin(phase * kPi);
        GetTransform().SetLocalPosition({x, kBallRadius, 0});
        // The first spring stands on the negative side, hence -x. It is touched at x = -1.65 with
        // weight 0, is half squashed at -2.075 and has weight 100 at -2.5.
        springs[0]->blendShapeWeight = 100 * InverseLerp(reach - travel, reach, -x);
        springs[1]->blendShapeWeight = 100 * InverseLerp(reach - travel, reach, x);
        // Compares counts instead of testing for the peak itself, which a frame would hardly ever
        // hit. Going from phase 0.49 to 0.51 turns the count from 0 to 1 and fires the sparks
        // once.
        if (std::floor(phase + 0.5f) != turnsBefore) {
            sparks->Play();
        }
    }

private:
    float phase = 0;
};

void BuildCamera() {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.fieldOfView = 40;
    camera.narrowestAspect = 9.0f / 16;
    camera.lensShift = {0, 0.07f};
    // Equal height and distance make the camera look down at 45 degrees. It stands at negative z,
    // so positive z is the far side of the table.
    camera.GetTransform().SetPosition({0, 16, -16});
    camera.GetTransform().LookAt(Vector3(0));
}

void AddTable(SceneObject& root) {
    // Lowering the slab by half its thickness brings its top to height 0.
    const Mesh top = Shapes::Cylinder(4.3f, 0.6f, 96, 0.14f).Move({0, -0.3f, 0});
    AddModel(root, "Table", top.Share(), {.color = Color::Hex(0xF1F7FF)}).isGround = true;
}

ParticleSystem& AddSparks(SceneObject& ball) {
    auto& sparks = ball.AddChild("Sparks").AddComponent<ParticleSystem>();
    sparks.motif = Motif::Star;
    sparks.palette = {kGold, kOrange, kCoral};
    sparks.size = {0.3f, 0.5f};
    sparks.speed = {3, 5};
    sparks.spread = 80;
    sparks.gravity = 6;
    sparks.spin = 300;
    return sparks;
}

void AddShuttle(SceneObject& root) {
    // Both springs share this mesh. The squash is a weight on each renderer, so they can still be
    // bent separately.
    const MeshPtr spring = Shapes::Spring(kSpring);
    const auto addSpring = [&](float side) -> MeshRenderer& {
        MeshRenderer& renderer = AddModel(root, "Spring", spring, {.color = kCoral, .gloss = 0.7f});
        renderer.GetTransform().SetLocalPosition({side * kSpringFoot, kBallRadius, 0});
        // Turned opposite ways, so that both springs point at the middle.
        renderer.GetTransform().SetLocalEuler({0, -90 * side, 0});
        return renderer;
    };
    SceneObject& ball = AddModel(root, "Ball", Shapes::Ball(), {.color = kCoral, .gloss = 1}).GetObject();
    // The scale is the diameter, 0.9, to match the radius that Shuttle reckons with.
    ball.GetTransform().SetLocalScale(Vector3(2 * kBallRadius));
    auto& trail = ball.AddComponent<TrailRenderer>();
    trail.color = kCoral.WithAlpha(0.7f);
    trail.startWidth = 2 * kBallRadius;
    auto& shuttle = ball.AddComponent<Shuttle>();
    // The order matters: Shuttle takes the first spring to be the one on the negative side.
    shuttle.springs = {&addSpring(-1), &addSpring(1)};
    shuttle.sparks = &AddSparks(ball);
}

// Stands a turning model on the table's rim, `degrees` clockwise from its far side.
void AddOnRim(SceneObject& root, float degrees, MeshPtr mesh, const Material& material) {
    SceneObject& model = AddModel(root, "Model", std::move(mesh), material).GetObject();
    // Turns a point on the far side about the vertical axis. 0 degrees stays at z = 3.2, 90 gives
    // x = 3.2, and 180 comes out nearest to the camera.
    model.GetTransform().SetLocalPosition(AngleAxis(degrees, kUp) * Vector3(0, 0.55f, 3.2f));
    model.AddComponent<Turntable>().degreesPerSecond = {20, 50, 0};
}

Mesh StarPlate() {
    std::vector<Vector2> outline;
    for (int corner = 0; corner < 10; ++corner) {
        const float angle = static_cast<float>(corner) * kPi / 5;
        // Ten corners 36 degrees apart, with even ones at 0.62 as tips and odd ones at 0.32 as
        // notches, which makes a star of five points. Corner 0 points straight up.
        outline.push_back(Vector2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? 0.62f : 0.32f));
    }
    return Shapes::Extrude(outline, 0.25f, 0.06f);
}

void AddShapes(SceneObject& root) {
    AddOnRim(root, -48, Shapes::RoundedBox(Vector3(0.8f), 0.16f).Share(), {.color = kOrange});
    AddOnRim(root, -24, Shapes::Capsule(0.3f, 1.1f).Share(), {.color = kGreen, .gloss = 0.9f});
    AddOnRim(root, 0, StarPlate().Share(), {.color = kGold, .metal = 0.5f});
    AddOnRim(root, 24, Shapes::Torus(0.4f, 0.16f).Share(), {.color = kViolet, .gloss = 0.9f});
    AddOnRim(root, 48, Shapes::Cone(0.45f, 0.95f, 24).Share(), {.color = kCyan});
}

void AddFinishes(SceneObject& root) {
    const Skin stripes = Shared<SkinSheet>().Get("workbench stripes", [](Vector3 direction) {
        // White bands by height on the ball. The cosine peaks at y = 0 and at about 0.79 above and
        // below, so there are three bands; under 0.1 the white is fully transparent, and
        // smoothstep softens the edges up to 0.4.
        return kWhite.WithAlpha(glm::smoothstep(0.1f, 0.4f, std::cos(direction.y * 8)));
    });
    // These go round the near side in steps of 24 degrees, centred on 180, opposite the shapes
    // that are centred on 0.
    AddOnRim(root, 132, Shapes::Ball(), {.color = kCyan.WithAlpha(0.5f), .gloss = 1});
    AddOnRim(root, 156, Shapes::Ball(), {.color = kViolet, .gloss = 1, .skin = stripes});
    AddOnRim(root, 180, Shapes::Ball(), {.color = kGold, .gloss = 1, .metal = 1});
    AddOnRim(root, 204, Shapes::Ball(), {.color = kGreen, .gloss = 1});
    AddOnRim(root, 228, Shapes::Ball(), {.color = kOrange, .gloss = 0.1f});
}

void AddFountain(SceneObject& root) {
    SceneObject& spout = root.AddChild("Fountain");
    // Right above the star, which AddShapes puts at the same x and z but at height 0.55.
    spout.GetTransform().SetLocalPosition({0, 1, 3.2f});
    auto& halo = spout.AddComponent<SpriteRenderer>();
    halo.facesEye = true;
    halo.GetMaterial().color = kGold.WithAlpha(0.6f);
    auto& coins = spout.AddComponent<ParticleSystem>();
    coins.motif = Motif::Coin;
    coins.startColor = kGold;
    // No burst, just a steady stream. At 14 coins a second that live for 1 to 1.3 seconds, about
    // 14 to 18 are in the air at a time.
    coins.burstCount = 0;
    coins.rate = 14;
    coins.playOnEnable = true;
    coins.lifetime = {1, 1.3f};
    coins.size = {0.35f, 0.5f};
    coins.endSize = 0.8f;
    coins.speed = {6, 8};
    coins.spread = 28;
    coins.gravity = 9;
    coins.drag = 0.5f;
    coins.spin = 240;
    coins.tumbles = true;
}

}  // namespace

SceneObject& BuildModelExhibit() {
    BuildCamera();
    SceneObject& root = SceneObject::Create("Models");
    AddTable(root);
    AddShuttle(root);
    AddShapes(root);
    AddFinishes(root);
    AddFountain(root);
    return root;
}
