// Makes its rectangle touchable and reports what the finger does. It needs no image.
#pragma once

#include "engine/canvas/PointerTarget.h"
#include "engine/core/Signal.h"

namespace engine {

class PointerTrigger final : public PointerTarget {
public:
    Signal<> Pressed;
    Signal<> Released;
    Signal<> Dragged;
    Signal<> Clicked;

    void OnPointerDown(const PointerEvent& /*event*/) override { Pressed(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { Released(); }
    void OnPointerClick(const PointerEvent& /*event*/) override { Clicked(); }
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& /*event*/) override { Dragged(); }
};

}  // namespace engine
