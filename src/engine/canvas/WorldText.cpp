#include "engine/canvas/WorldText.h"

#include "engine/canvas/paint/Lettering.h"
#include "engine/graphics/Picture.h"

namespace engine {

void WorldText::Draw(View& view) const {
    // The distance is not known here, so the room for a smooth edge suits the smallest text that can be read.
    constexpr float kFringe = 0.06f;
    if (color.a <= 0) {
        return;
    }
    const Matrix4& world = GetTransform().WorldMatrix();
    const Vector3 origin(world[3]);
    const Vector3 right = size * (staysUpright ? view.right * glm::length(world[0]) : Vector3(world[0]));
    const Vector3 up = size * (staysUpright ? view.up * glm::length(world[1]) : Vector3(world[1]));

    layout.Arrange({.size = 1}, {});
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
