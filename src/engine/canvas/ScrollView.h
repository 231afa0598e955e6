// Lets a finger or the wheel move a tall child up and down; a flick glides on and the ends spring back.
// Code may move the content freely while no finger does. Add a Mask to hide what lies outside.
#pragma once

#include "engine/canvas/PointerTarget.h"

namespace engine {

class ScrollView final : public PointerTarget {
public:
    Ref<RectTransform> content;

    // (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    void SetNormalizedPosition(Vector2 position);

    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd() override;
    void OnWheel(float steps) override;

private:
    enum class Motion { Resting, Dragged, Gliding };

    // The anchored positions at which the content covers the view.
    Rect Travel() const;
    Vector2 Overshoot() const;
    void MoveBy(Vector2 step);
    void Glide(float seconds);

    Motion motion = Motion::Resting;
    Vector2 velocity{0};
    Vector2 draggedThisFrame{0};
};

}  // namespace engine
