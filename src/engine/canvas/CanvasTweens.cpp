#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Slider.h"

namespace engine::Tweens {

Tween Fade(CanvasGroup& target, float alpha, float seconds) {
    return Property(
        target, [&target] { return target.alpha; }, [&target](float now) { target.alpha = now; }, alpha, seconds);
}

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
