#include "engine/canvas/Text.h"

#include "engine/canvas/paint/Lettering.h"
#include "engine/canvas/paint/Painter.h"

namespace engine {
namespace {

// Multiples of the text's size.
constexpr float kIconSize = 1.15f;
constexpr float kIconGap = 0.24f;

}  // namespace

const TextLayout& Text::Layout() {
    const float lead = icon ? kIconSize + (GetText().empty() ? 0 : kIconGap) : 0;
    layout.Arrange(style, GetRect().LocalRect(), lead);
    return layout;
}

void Text::Paint(Painter& painter) {
    Layout();
    if (icon) {
        const float size = kIconSize * layout.FittedSize();
        const Vector2 corner = layout.Start() - Vector2(0, size / 2);
        const Color own = icon.IsColored() ? kWhite : color;
        icon.Paint(painter, {corner, corner + size}, iconColor.value_or(own).WithAlpha(color.a));
    }
    Lettering{color, outline, outlineColor, painter.Fringe()}.ForEachQuad(layout, [&](const LetterQuad& quad) {
        std::array<Vector2, 4> offsets{};
        if (const std::size_t first = quad.index * offsets.size(); first + offsets.size() <= vertexOffsets.size()) {
            std::copy_n(&vertexOffsets[first], offsets.size(), offsets.begin());
        }
        painter.Quad(quad.area, quad.region, {quad.color, quad.edge}, offsets);
    });
}

}  // namespace engine
