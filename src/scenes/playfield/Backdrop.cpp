/*
 * Hangs a sheet of clouds and sparkles in front of the camera and lets the clouds drift round.
 * OnAttach sizes the sheet to the camera's view and makes one model per entry of kClouds, all from
 * a single mesh. The list of clouds keeps the order of that table, and Paint relies on this to
 * find a cloud's height and size. OnUpdate moves the clouds sideways alone, so the sky colour that
 * Paint picked for their height stays right.
 */
#include "scenes/playfield/Backdrop.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Shapes.h"

using namespace engine;

namespace {

// The distance cancels out of the apparent size, because OnAttach scales the backdrop by it as
// well.
constexpr float kDistance = 230;
// Clouds leave on the right and come back on the left this far out, beyond the edge of the widest screen.
constexpr float kEdge = 1.15f;

// In the backdrop's units the usual screen runs from -1 at the bottom to 1 at the top. Small clouds are far away: they
// drift more slowly, and take more of the sky's colour.
struct CloudPlace {
    Vector2 at;
    float size;
};

constexpr std::array<CloudPlace, 12> kClouds{{{{-0.42f, 0.40f}, 0.15f},
                                              {{0.44f, 0.33f}, 0.11f},
                                              {{0.12f, 0.55f}, 0.07f},
                                              {{-0.95f, 0.22f}, 0.12f},
                                              {{0.42f, -0.36f}, 0.17f},
                                              {{-0.46f, -0.42f}, 0.13f},
                                              {{-0.1f, -0.56f}, 0.08f},
                                              {{0.98f, -0.18f}, 0.1f},
                                              {{-0.25f, 0.74f}, 0.08f},
                                              {{0.8f, 0.66f}, 0.13f},
                                              {{-0.8f, -0.62f}, 0.16f},
                                              {{0.3f, -0.76f}, 0.1f}}};

// Puffs on a flat base, as (x, y, radius), shaded from the base upward.
MeshPtr CloudMesh() {
    constexpr std::array<Vector3, 5> kPuffs{{{-1.0f, 0.3f, 0.3f},
                                             {-0.55f, 0.48f, 0.42f},
                                             {0.08f, 0.66f, 0.58f},
                                             {0.66f, 0.44f, 0.4f},
                                             {1.05f, 0.26f, 0.26f}}};
    constexpr int kColumns = 72;
    const float left = kPuffs.front().x - kPuffs.front().z;
    // The puffs must stay sorted from left to right, as the first and last set the ends of the
    // cloud. Here it runs from -1.3 to 1.31.
    const float right = kPuffs.back().x + kPuffs.back().z;
    Mesh mesh;
    for (int column = 0; column <= kColumns; ++column) {
        // Closer together at the ends, where the outline is steep.
        const float x = Lerp(left, right, (1 - std::cos(kPi * static_cast<float>(column) / kColumns)) / 2);
        float top = 0;
        // Between the centres of the end puffs the base is flat at 0. Beyond them it follows the
        // lower half of the end puff, and the 1 is a start high enough for that puff to replace.
        // Both end puffs have their radius as their height, so their lowest point meets the flat
        // base.
        float bottom = x > kPuffs.front().x && x < kPuffs.back().x ? 0 : 1;
        for (const Vector3 puff : kPuffs) {
            // The margin catches the first and last column, which rounding may put just outside
            // their puff. Such a column would miss all the puffs and keep a bottom of 1 under a
            // top of 0. The max below then keeps the root from going negative.
            if (const float across = std::abs(x - puff.x); across <= puff.z + 1e-4f) {
                const float half = std::sqrt(std::max(puff.z * puff.z - across * across, 0.0f));
                top = std::max(top, puff.y + half);
                bottom = std::min(bottom, puff.y - half);
            }
        }
        for (const float y : {bottom, top}) {
            mesh.vertices.push_back({{x, y, 0}, -kForward, Vector3(0), Pixel::From(kWhite.WithAlpha(y * 0.4f))});
        }
    }
    // Neighbouring quads share a column here, so 73 columns of two vertices make 72 quads.
    for (std::uint32_t first = 0; first < 2 * kColumns; first += 2) {
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    mesh.litByVertex = true;
    return mesh.Share();
}

}  // namespace

void Backdrop::Paint(const Palette& palette) const {
    camera->sky = palette.sky;
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        // Takes the sky's colour at the cloud's own height: 0.40 lies 0.7 of the way from bottom
        // to top.
        const Color sky = Lerp(palette.sky.bottom, palette.sky.top, (kClouds[i].at.y + 1) / 2);
        // The largest cloud, at 0.17, takes 0.765 of the cloud colour, and the smallest, at 0.07,
        // takes 0.315.
        clouds[i].material->color = Lerp(sky, palette.cloud, kClouds[i].size * 4.5f).WithAlpha(1);
    }
}

void Backdrop::OnAttach() {
    GetTransform().SetLocalPosition(kForward * kDistance);
    // Half the view's height at that distance becomes one unit. The field of view is read once, so
    // a later change to it does not resize the backdrop.
    GetTransform().SetLocalScale(Vector3(kDistance * std::tan(glm::radians(camera->fieldOfView / 2))));
    const MeshPtr mesh = CloudMesh();
    for (const auto& [at, size] : kClouds) {
        MeshRenderer& cloud = AddModel(GetObject(), "Cloud", mesh, {.gloss = 0, .emission = 1});
        cloud.castsShadows = false;
        // Larger clouds are set nearer to the camera, so they pass in front of the smaller ones.
        cloud.GetTransform().SetLocalPosition({at, -size});
        cloud.GetTransform().SetLocalScale(Vector3(size));
        clouds.push_back({cloud.GetTransform(), cloud.sharedMaterials.front()});
    }
    AddSparkles();
}

void Backdrop::OnUpdate() {
    for (const Cloud& cloud : clouds) {
        Vector3 position = cloud.transform->LocalPosition();
        // The scale is the cloud's size, so the largest drifts about 0.015 units a second and the
        // smallest about 0.006.
        const float drift = cloud.transform->LocalScale().x * 0.09f * Time::Delta();
        // The remainder lies between -1.15 and 1.15, so a cloud that reaches 1.16 comes back at
        // -1.14 and loses none of its drift.
        position.x = std::remainder(position.x + drift, 2 * kEdge);
        cloud.transform->SetLocalPosition(position);
    }
}

// With no burst, the steady rate alone fills the sky: 12 a second, living 2 to 4 seconds, keeps
// between 24 and 48 in view.
void Backdrop::AddSparkles() const {
    auto& sparkles = GetObject().AddChild("Sparkles").AddComponent<ParticleSystem>();
    sparkles.motif = Motif::Sparkle;
    sparkles.startColor = kWhite.WithAlpha(0.8f);
    sparkles.burstCount = 0;
    sparkles.rate = 12;
    sparkles.playOnEnable = true;
    sparkles.area = {1.5f, 2.2f, 0};
    sparkles.lifetime = {2, 4};
    sparkles.speed = {0.01f, 0.03f};
    sparkles.spread = 20;
    sparkles.drag = 0;
    sparkles.size = {0.02f, 0.05f};
}
