/*
 * Builds each tween from a getter and a setter. MoveAnchored captures a Ref to its rectangle,
 * while SliderValue captures a plain reference, so the slider must exist whenever those functions
 * run.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/Slider.h"

namespace engine::Tweens {

Tween MoveAnchored(RectTransform& rect, Vector2 end, float seconds) {
    const Ref<RectTransform> moved = rect;
    return Property(
        rect.GetTransform(), [moved] { return moved->AnchoredPosition(); },
        [moved](Vector2 now) { moved->SetAnchoredPosition(now); }, end, seconds);
}

Tween SliderValue(Slider& target, float end, float seconds) {
    return Property(
        target, [&target] { return target.Value(); }, [&target](float now) { target.SetValue(now); }, end, seconds);
}

}  // namespace engine::Tweens
