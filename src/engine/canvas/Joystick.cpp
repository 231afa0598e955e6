/*
 * Turns a held finger into a deflection and moves base and knob to show it, until Release puts
 * both back.
 */
#include "engine/canvas/Joystick.h"

#include "engine/canvas/RectTransform.h"

namespace engine {

void Joystick::OnPointerDown(const PointerEvent& event) {
    // A second press before the release keeps the first resting place, not the moved one.
    home = home.value_or(base->LocalPosition());
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!home) {
        return;
    }
    const Vector2 centre = GetRect().ScreenToLocal(event.pressPosition);
    const Vector2 pull = (GetRect().ScreenToLocal(event.position) - centre) / reach;
    const float length = glm::length(pull);
    // A pull of length 2 is halved to 1, and one of 0.5 stays. The knob follows this even inside
    // the dead zone.
    const Vector2 lean = pull / std::max(length, 1.0f);
    deflection = length < deadZone ? Vector2(0) : lean;
    base->SetLocalPosition({centre, 0});
    knob->SetLocalPosition({lean * reach, 0});
}

void Joystick::Release() {
    deflection = Vector2(0);
    if (home) {
        base->SetLocalPosition(*home);
        knob->SetLocalPosition(Vector3(0));
        home.reset();
    }
}

}  // namespace engine
