// A value from 0 to 1, shown from left to right. A slider that is not interactable is a progress bar.
#pragma once

#include "engine/canvas/PointerTarget.h"
#include "engine/core/Signal.h"

namespace engine {

class Slider final : public PointerTarget {
public:
    // Both optional. The fill stretches across the value's share of its parent; the handle travels across its own.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    // Raised by a finger and by SetValue alike, when the value differs.
    Signal<float> ValueChanged;
    // A finger has let go.
    Signal<> Released;

    float Value() const { return value; }
    void SetValue(float next);

    void OnEnable() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent& /*event*/) override { Released(); }
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    // A progress bar lets touches through.
    bool StopsPointer(Vector2 localPoint) const override;

private:
    void ShowValue();

    float value = 0;
};

}  // namespace engine
