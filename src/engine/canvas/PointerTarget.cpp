/*
 * Widens a control's touch area around its centre: with a minimumReach of 40, a rectangle of 20 by
 * 60 is touched as 40 by 60.
 */
#include "engine/canvas/PointerTarget.h"

namespace engine {

bool PointerTarget::StopsPointer(Vector2 localPoint) const {
    const Rect area = GetRect().LocalRect();
    const Vector2 half = glm::max(area.Size(), minimumReach) / 2.0f;
    return Rect{area.Center() - half, area.Center() + half}.Contains(localPoint);
}

}  // namespace engine
