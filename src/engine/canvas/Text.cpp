/*
 * Brings the layout up to date, then paints the icon and letters in one or two passes: a shadow
 * shifted downward, if it is visible, and the text itself. Both passes use PaintLayer, which reads
 * the layout as it stands, so Layout has to run first.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/paint/Lettering.h"
#include "engine/canvas/paint/Painter.h"

namespace engine {
namespace {

// Multiples of the text's size.
constexpr float kIconSize = 1.15f;
constexpr float kIconGap = 0.24f;
constexpr float kShadowDrop = 0.07f;

}  // namespace

const TextLayout& Text::Layout() {
    // The gap is added only when letters follow: the lead is 1.39 sizes with text and 1.15
    // without.
    const float lead = icon ? kIconSize + (GetText().empty() ? 0 : kIconGap) : 0;
    layout.Arrange(style, GetRect().LocalRect(), lead);
    return layout;
}

void Text::Paint(Painter& painter) {
    Layout();
    if (shadowColor.a > 0) {
        PaintLayer(painter, {0, -kShadowDrop * layout.FittedSize()}, shadowColor.WithAlpha(shadowColor.a * color.a));
    }
    PaintLayer(painter, Vector2(0), std::nullopt);
}

void Text::PaintLayer(Painter& painter, Vector2 shift, std::optional<Color> shade) const {
    if (icon && !(shade && icon.IsColored())) {
        const float size = kIconSize * layout.FittedSize();
        const Vector2 corner = layout.Start() - Vector2(0, size / 2) + shift;
        const Color own = iconColor.value_or(icon.IsColored() ? kWhite : color).WithAlpha(color.a);
        icon.Paint(painter, {corner, corner + size}, shade.value_or(own));
    }
    Lettering{color, outline, outlineColor, painter.Fringe()}.ForEachQuad(layout, [&](const LetterQuad& quad) {
        std::array<Vector2, 4> offsets{};
        // A character moves only if all four of its offsets are there: with 6 entries, index 0
        // moves and index 1 stays.
        if (const std::size_t first = quad.index * offsets.size(); first + offsets.size() <= vertexOffsets.size()) {
            std::copy_n(&vertexOffsets[first], offsets.size(), offsets.begin());
        }
        const Rect area{quad.area.min + shift, quad.area.max + shift};
        painter.Quad(area, quad.region, {shade.value_or(quad.color), quad.edge}, offsets);
    });
}

}  // namespace engine
