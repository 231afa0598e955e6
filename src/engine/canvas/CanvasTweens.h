// Tweens of interface values. Each has the given component as its target, except where it says otherwise.
#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {

class RectTransform;
class Slider;

// An image, a text or a world text.
template <class T>
concept Colored = std::is_same_v<decltype(T::color), Color>;

namespace Tweens {

template <Colored T>
Tween Fade(T& target, float alpha, float seconds) {
    return Property(
        target, [&target] { return target.color.a; }, [&target](float now) { target.color.a = now; }, alpha, seconds);
}

// The target is the object's Transform, as for every other movement.
Tween MoveAnchored(RectTransform& rect, Vector2 end, float seconds);
Tween SliderValue(Slider& target, float end, float seconds);

}  // namespace Tweens
}  // namespace engine
