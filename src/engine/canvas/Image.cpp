/*
 * Paints a sprite in the element's rectangle, narrowed by cuts when the fill is partial. Each Cut
 * takes a point on a line and the direction of the side that stays.
 */
#include "engine/canvas/Image.h"

#include <cmath>

#include "engine/canvas/paint/Painter.h"

namespace engine {
namespace {

// Each half of the dial is convex, so it can be cut by straight lines.
void PaintSector(Painter& painter, const Sprite& sprite, const Rect& area, Color color, float amount) {
    const float angle = amount * 2 * kPi;
    // At 0.25 the hand points right and this is (0, 1), which keeps what lies above the centre;
    // together with the right half that leaves the top right quarter.
    const Vector2 beforeTheHand(-std::cos(angle), std::sin(angle));
    if (amount > 0.5f) {
        const Painter::Cut rightHalf(painter, area.Center(), {1, 0});
        sprite.Paint(painter, area, color);
    }
    const Painter::Cut lastHalf(painter, area.Center(), {amount > 0.5f ? -1 : 1, 0});
    const Painter::Cut swept(painter, area.Center(), beforeTheHand);
    sprite.Paint(painter, area, color);
}

}  // namespace

void Image::Paint(Painter& painter) {
    // The negated form turns away NaN as well as zero and less.
    if (!(fillAmount > 0)) {
        return;
    }
    const Sprite& shown = painter.IsDisabled() && disabledSprite ? disabledSprite : sprite;
    const Rect area = GetRect().LocalRect();
    if (fillAmount >= 1) {
        shown.Paint(painter, area, color);
    } else if (fillMethod == FillMethod::Radial) {
        PaintSector(painter, shown, area, color, fillAmount);
    } else {
        const Painter::Cut filled(painter, Lerp(area.min, area.max, fillAmount), Vector2(-1, 0));
        shown.Paint(painter, area, color);
    }
}

}  // namespace engine
