/*
 * Draws the object's image a second time as a white wash, cut to a slanted band whose place
 * follows from unscaled time alone.
 */
#include "engine/canvas/ShineEffect.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/core/Time.h"

namespace engine {

void ShineEffect::Paint(Painter& painter) {
    constexpr Vector2 kAcross{0.9f, -0.436f};
    constexpr float kHalfWidth = 24;

    const float progress = static_cast<float>(std::fmod(Time::Realtime(), period)) / sweepTime;
    const Ref<Image> image = GetComponent<Image>();
    if (progress >= 1 || !image || painter.IsDisabled()) {
        return;
    }
    const Rect area = GetRect().LocalRect();
    // Half the rectangle's extent along the slant plus half the band, so the band starts and ends
    // just outside: 90.8 for a 100 by 100 image.
    const float reach = glm::dot(area.Size(), glm::abs(kAcross)) / 2 + kHalfWidth;
    const Vector2 middle = area.Center() + kAcross * Lerp(-reach, reach, progress);
    const Painter::Cut tail(painter, middle - kAcross * kHalfWidth, kAcross);
    const Painter::Cut front(painter, middle + kAcross * kHalfWidth, -kAcross);
    painter.wash = kWhite.WithAlpha(strength * image->color.a);
    image->Paint(painter);
}

}  // namespace engine
