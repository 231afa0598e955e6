/*
 * Turns a pointer's place along the track into a value, and the value into anchors for the fill
 * and handle. Drags go through SetValue, so they are clamped, shown and signalled like values set
 * by code.
 */
#include "engine/canvas/Slider.h"

namespace engine {

void Slider::SetValue(float next) {
    // NaN fails the comparison and becomes 0, so it is not stored.
    const float limited = next > 0 ? std::min(next, 1.0f) : 0;
    if (limited != value) {
        value = limited;
        ShowValue();
        ValueChanged(value);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform> moving = handle ? handle : fill;
    const RectTransform& track =
        moving ? *moving->GetObject().Parent()->GetComponentInParent<RectTransform>() : GetRect();
    const Rect travel = track.LocalRect();
    SetValue(InverseLerp(travel.min.x, travel.max.x, track.ScreenToLocal(event.position).x));
}

bool Slider::StopsPointer(Vector2 localPoint) const {
    return interactable && PointerTarget::StopsPointer(localPoint);
}

void Slider::ShowValue() {
    if (fill) {
        fill->SetAnchors({0, 0}, {value, 1});
    }
    if (handle) {
        handle->SetAnchors({value, 0.5f}, {value, 0.5f});
    }
}

}  // namespace engine
