/*
 * Turns a Look into the model and the icon of a ball, both from the same painter, so that they
 * match. MakeVisual pairs the two: ModelOf gives a template whose function skins the ball and
 * hangs the trim on its shell, and IconOf paints the same skin flat with an imitation of the
 * board's light. Trim::Of likewise makes a mesh and an outline from one list of spikes.
 * FacesViewer steers the shells whose pictures have a front.
 */
#include "scenes/looks/Look.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shapes.h"
#include "scenes/looks/Brushes.h"
#include "scenes/playfield/BallLooks.h"

using namespace engine;

namespace {

// From the ball's centre to a spike's foot, and to the edge of the sprite that holds the spikes, in ball widths.
constexpr float kSpikeFoot = 0.4f;
// An upright spike's length plus kSpikeFoot must stay below this, or its tip is cut from the icon:
// 0.4 + 0.42 = 0.82 still fits.
constexpr float kTrimReach = 0.85f;

// Turns a shell's front to the viewer, however the ball around it rolls.
class FacesViewer final : public Component {
public:
    bool spins = false;

    // Looked up once, so a ball moved into or out of a canvas later keeps its first answer.
    void OnStart() override { onCanvas = static_cast<bool>(GetObject().GetComponentInParent<Canvas>()); }

    void OnLateUpdate() override {
        const Camera* camera = onCanvas ? nullptr : Camera::Main();
        // A spin turns 150 degrees a second, wrapped to one turn before the cast to float so that
        // a long run costs no precision. A sway swings 11 degrees either way, about every 1.26
        // seconds. Both come from the clock, not from the last rotation, so no error builds up.
        const double roll = spins ? std::fmod(-150 * Time::Now(), 360) : 11 * std::sin(5 * Time::Now());
        // The camera's rotation comes first, so the roll is about the line of sight. On a canvas,
        // or with no main camera, only the roll remains.
        GetTransform().SetRotation((camera ? camera->GetTransform().Rotation() : kNoRotation) *
                                   AngleAxis(static_cast<float>(roll), kForward));
    }

private:
    bool onCanvas = false;
};

// Negative within the spike, the opposite of the painters' depths. It undoes the placing in
// Trim::Of in reverse order, angle, foot and then lean, so the two must change together. With
// length 0.3 and radius 0.12, a point 0.1 above the foot gives about -0.074.
float SpikeDistance(const Spike& spike, Vector2 point) {
    const Vector2 fromFoot = Brushes::Turned(point, spike.degrees) - Vector2(0, kSpikeFoot);
    const Vector2 local = Brushes::Turned(fromFoot, spike.lean);
    // At right angles to the slanted side. A spike with neither length nor radius would have no
    // such direction.
    const Vector2 outward = glm::normalize(Vector2(spike.length, spike.radius));
    const float side = glm::dot(Vector2(std::abs(local.x) - spike.radius, local.y), outward);
    return std::max(side, -local.y);
}

ObjectTemplate ModelOf(const std::string& name, const Look& look) {
    // Copies the name and the look, since the function may run long after the caller's are gone.
    return {"Model", [name, look](SceneObject& model) {
                const Material material{.gloss = look.gloss,
                                        .metal = look.metal,
                                        .emission = look.emission,
                                        .skin = Shared<SkinSheet>().Get(name, look.paint)};
                BallModel(material, look.color).build(model);
                // Needs the renderer that the build above has just made, so it cannot move ahead
                // of it.
                SceneObject& shell = model.GetComponentInChildren<MeshRenderer>()->GetObject();
                if (look.bearing != Bearing::Rolls) {
                    shell.AddComponent<FacesViewer>().spins = look.bearing == Bearing::Spins;
                }
                if (look.trim.mesh) {
                    const Material plain{.color = look.trimColor, .gloss = 0.3f, .emission = look.emission};
                    // Hung on the shell, not on the model, so that the trim turns together with
                    // the painted front.
                    AddModel(shell, "Trim", look.trim.mesh, plain).castsShadows = false;
                }
            }};
}

// Close to the light that the board gives a ball, so that an icon and its model are seen to be the same thing.
Color Lit(const Look& look, Color color, Vector3 normal) {
    const float daylight =
        glm::smoothstep(-0.3f, 0.85f, glm::dot(normal, glm::normalize(Vector3(-0.45f, 0.75f, -0.6f))));
    const Color shaded = color * Lerp(Color::Hex(0x9088BC), color, 0.35f);
    Color lit = Lerp(shaded, color, daylight);

    // The line of sight, bounced off the surface: it picks what a metal ball would mirror.
    const Vector3 mirrored = glm::reflect(kForward, normal);
    // Full above the horizon, nothing from -0.25 down to -0.45, then up again to 0.7 straight
    // below, which gives the dark band seen on polished metal.
    const float horizon = glm::smoothstep(-0.25f, 0.05f, mirrored.y) + 0.7f * glm::smoothstep(0.45f, 1.0f, -mirrored.y);
    lit = Lerp(Lerp(lit, Lerp(color * color * 0.5f, color, horizon), look.metal), color, look.emission);

    const float glint = glm::dot(mirrored, glm::normalize(Vector3(-0.62f, 0.76f, -0.2f)));
    const float spot = glm::smoothstep(0.88f, 0.97f, glint) * look.gloss;
    // The glint comes last, so even a glowing ball keeps it. Without the clamp, the even power
    // would put a sheen on the side away from the light too.
    return Lerp(lit, kWhite, look.gloss * (0.2f * std::pow(std::max(glint, 0.0f), 4.0f) + 0.7f * spot));
}

Sprite IconOf(const std::string& name, const Look& look) {
    constexpr int kResolution = 142;
    const Quaternion tilt = look.bearing == Bearing::Rolls ? FromEuler({18, -16, 22}) : kNoRotation;
    Sprite ball = Sprite::Picture(name, kResolution, [look, tilt](Vector2 point) {
        const float radius = glm::length(point);
        // Outside the disc the root is held at zero, so the painter still gets a unit direction
        // there, though the alpha hides it.
        const Vector3 normal = glm::normalize(Vector3(point, -std::sqrt(std::max(1 - radius * radius, 0.0f))));
        // Only the paint is tilted; the light uses the plain normal and so falls the same way on
        // every icon.
        return Lit(look, look.paint(tilt * normal), normal).WithAlpha(Clamp01((1 - radius) * kResolution / 3));
    });
    if (!look.trim.outline) {
        return ball;
    }
    constexpr float kRoomForTrim = 0.88f;
    constexpr Vector2 kLower{0, -0.04f};
    // The outline spans 2 * 0.85 = 1.7 ball widths. Scaled by the same 0.88 as the ball it comes
    // to about 1.5, which keeps the spikes' feet at the ball's edge.
    return Sprite::Layers({{look.trim.outline, look.trimColor, 2 * kTrimReach * kRoomForTrim, kLower},
                           {std::move(ball), kWhite, kRoomForTrim, kLower}});
}

}  // namespace

Trim Trim::Of(const std::string& name, const std::vector<Spike>& spikes) {
    Mesh mesh;
    for (const Spike& spike : spikes) {
        // Built upright with its foot at zero, leaned about that foot, moved out and then swung
        // round the ball. The angles are negated because spikes count clockwise.
        mesh.Add(Shapes::Cone(spike.radius, spike.length, 6)
                     .Move({0, spike.length / 2, 0})
                     .Rotate({0, 0, -spike.lean})
                     .Move({0, kSpikeFoot, 0})
                     .Rotate({0, 0, -spike.degrees}));
    }
    return {mesh.Share(), Sprite::Shape("trim " + name, [spikes](Vector2 point) {
                float distance = 1;
                for (const Spike& spike : spikes) {
                    // Scales the sprite's point to ball widths for the measuring, and the result
                    // is scaled back below.
                    distance = std::min(distance, SpikeDistance(spike, point * kTrimReach));
                }
                return distance / kTrimReach;
            })};
}

BallVisual MakeVisual(const std::string& name, const Look& look) {
    return {ModelOf(name, look), IconOf(name, look)};
}
