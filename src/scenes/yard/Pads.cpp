/*
 * Makes the pads the player steps on: a painted plate, a trigger with its interaction zone, and a
 * sign on the canvas pinned to a point in the world. BuildPad puts these together and returns the
 * zone, to which callers attach what the pad does. Pin is also open to others who need a box that
 * follows an anchor.
 */
#include "scenes/yard/Pads.h"

#include <array>
#include <string_view>

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "scenes/kit/Kit.h"
#include "scenes/yard/Toys.h"
#include "scenes/yard/Tracking.h"
#include "scenes/yard/YardPlan.h"
#include "stackkit/zones/PlayerInteractionArea.h"

using namespace engine;
using namespace Toys;
using YardPlan::kPadSize;

namespace {

// Any thicker, and the shaded sides show as specks along the edge.
constexpr float kPaintThickness = 0.0005f;

Mesh PadMesh(Color color) {
    const auto tile = [](float inset, float height, Color paint) {
        // The side loses the inset twice and the corner radius once, which keeps the bands equally
        // wide around the corners.
        return RoundedTile(Vector2(kPadSize - 2 * inset), 0.36f - inset, kPaintThickness)
            .Move(kUp * height)
            .Paint(paint);
    };
    return tile(0, 0, kWhite).Add(tile(0.07f, 0.005f, color)).Add(tile(0.14f, 0.01f, Lerp(color, kWhite, 0.78f)));
}

void AddSign(const YardContext& yard, SceneObject& pad, const PadLook& look) {
    // The pill grows with its text: "BUILD" has five letters, which gives 96 + 105 = 201.
    const float width = 96 + 21 * static_cast<float>(std::string_view(look.label).size());
    const Vector3 offset{0, 0, -kPadSize / 2 - 0.42f};
    SceneObject& sign = Pin(yard, pad.GetTransform(), offset, {width, 64});
    auto& fade = sign.AddComponent<SignFade>();
    // Worked out once, so it holds for a pad that stays where it was built.
    fade.spot = pad.GetTransform().Position() + offset;
    fade.sign = sign.AddComponent<CanvasGroup>();
    const BoxStyle pill{.radius = 32, .color = look.color, .border = 4, .borderColor = kWhite, .shadow = 10};
    Kit::Picture(sign, Sprite::Box(pill), Place::Fill());
    Kit::Label(sign, look.label, Place::Fill(14, 4, 18, 4),
               {.size = Theme::kSmallText, .color = kWhite, .icon = Sprite::Icon(look.icon)});
}

}  // namespace

PlayerInteractionArea& BuildPad(const YardContext& yard, Vector3 at, const PadLook& look) {
    SceneObject& pad = ChildAt(yard.world, look.name, at);
    Transform& plate = Inlay(pad, "Plate", PadMesh(look.color), kUp * 0.02f).GetTransform();
    AddSign(yard, pad, look);
    // The trigger ends 0.1 inside the plate's edge, so the player is visibly on the pad before it
    // reacts.
    AddTrigger(pad, YardLayer::kZone, {kPadSize - 0.2f, 2, kPadSize - 0.2f}, kUp);

    auto& zone = pad.AddComponent<PlayerInteractionArea>();
    zone.PlayerEnteredArea.Add({plate, [&plate] {
                                    // A player who steps off and on again quickly would otherwise
                                    // have two tweens pulling at one scale.
                                    Tweens::Kill(plate);
                                    plate.SetLocalScale({1.18f, 1, 1.18f});
                                    Tweens::Scale(plate, Vector3(1), 0.35f).SetEase(Ease::OutBack);
                                }});
    return zone;
}

void AddArrow(PlayerInteractionArea& pad, float heading, Color color) {
    constexpr std::array<Vector2, 3> kHead{{{-0.42f, 0.02f}, {0.42f, 0.02f}, {0, 0.48f}}};
    Mesh arrow = Shapes::Extrude(kHead, 0.01f).Add(RoundedTile({0.36f, 0.56f}, 0.06f, 0.01f).Move({0, 0, -0.17f}));
    // At 0.04 the arrow clears the plate, whose highest tile lies at 0.03.
    Inlay(pad.GetObject(), "Arrow", arrow.Rotate({0, heading, 0}).Paint(Lerp(color, kWhite, 0.25f)), kUp * 0.04f);
}

SceneObject& Pin(const YardContext& yard, Transform& anchor, Vector3 offset, Vector2 size) {
    // The outer box belongs to the pin, and callers receive the inner one. They can fade or fill
    // it without disturbing the object that carries the pin.
    SceneObject& holder = Kit::Group(yard.signs, anchor.GetObject().name + "Pin", Place::Center(0, 0, size.x, size.y));
    auto& pin = holder.AddComponent<WorldPin>();
    pin.anchor = anchor;
    pin.offset = offset;
    pin.sign = Kit::Group(holder, "Sign");
    return *pin.sign;
}
