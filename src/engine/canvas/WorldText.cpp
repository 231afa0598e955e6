#include "engine/canvas/WorldText.h"

#include "engine/canvas/paint/Lettering.h"
#include "engine/graphics/Picture.h"

namespace engine {
namespace {

// The middle nearest to `middle` for which the line that reaches `half` to either side is in view.
Vector3 PulledIntoView(const View& view, Vector3 middle, Vector3 half) {
    const Vector4 clip = view.worldToClip * Vector4(middle, 1);
    const float reach = (view.worldToClip * Vector4(half, 0)).x;
    const float beyond = std::abs(clip.x) + reach - clip.w;
    return beyond > 0 && reach > 0 ? middle - half * std::copysign(beyond / reach, clip.x) : middle;
}

}  // namespace

void WorldText::Draw(View& view) const {
    // The distance is not known here, so the room for a smooth edge suits the smallest text that can be read.
    constexpr float kFringe = 0.06f;
    if (color.a <= 0) {
        return;
    }
    const Matrix4& world = GetTransform().WorldMatrix();
    Vector3 origin(world[3]);
    const Vector3 right = size * (view.right * glm::length(world[0]));
    const Vector3 up = size * (view.up * glm::length(world[1]));

    layout.Arrange({.size = 1}, {});
    if (staysInView) {
        constexpr float kMargin = 0.35f;
        origin = PulledIntoView(view, origin, right * (kMargin - layout.Start().x));
    }
    Lettering{color, outline, outlineColor, kFringe}.ForEachQuad(layout, [&](const LetterQuad& quad) {
        const auto corner = [&](float x, float y) {
            const Vector2 place = glm::mix(quad.area.min, quad.area.max, Vector2(x, y));
            return FlatVertex{.position = origin + right * place.x + up * place.y,
                              .uv = glm::mix(quad.region.uv.min, quad.region.uv.max, Vector2(x, y)),
                              .color = Pixel::From(quad.color),
                              .glyphEdge = quad.edge};
        };
        view.labels.SetTexture(quad.region.texture);
        view.labels.AddQuad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    });
}

}  // namespace engine
