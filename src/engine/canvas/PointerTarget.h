// The base of every control. A touch goes to the frontmost thing under it, and from there up to the nearest object
// that has controls; all the controls on that object hear it.
#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

// In screen pixels.
struct PointerEvent {
    Vector2 position{0};
    Vector2 pressPosition{0};
    // Since the last event of this touch.
    Vector2 delta{0};
};

class PointerTarget : public CanvasElement {
public:
    // A control that is not interactable hears nothing, but still covers what lies behind it.
    bool interactable = true;
    // A smaller rectangle is touched as if it were this wide and high.
    float minimumReach = 0;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Follows every press, wherever it ends.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // Follows the release when the press ended on the object that it began on.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    // A touch that moves goes to the nearest control that takes drags. Controls below that one lose their press.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd() {}
    // Toward the top for positive steps. Heard by the controls that take drags.
    virtual void OnWheel(float /*steps*/) {}

    bool StopsPointer(Vector2 localPoint) const override;
};

}  // namespace engine
