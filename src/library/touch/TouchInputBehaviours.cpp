/*
 * Turns a frame's touches into the values of `TouchInput`. Dragging keeps the start point and the
 * last offset between calls and reports the change, while tapping compares the touches with the
 * flag that the previous call left.
 */
#include "library/touch/TouchInputBehaviours.h"

#include "engine/graphics/Camera.h"
#include "engine/system/Screen.h"

using namespace engine;

namespace Tolva::Packages {

void DragModeBehaviour::ReadInput(std::span<const Touch> touches, TouchInput& input) {
    input.isTouching = !touches.empty();
    if (input.isTouching) {
        const Touch& touch = touches.front();
        const Vector3 position(touch.position, 0);
        // Ending comes first, so that `Measure` finds no drag and clears both offsets.
        if (touch.IsOver()) {
            input.isDragging = false;
        } else if (touch.phase == TouchPhase::Moved) {
            input.isDragging = true;
            input.SetDraggingDirection(position - input.DraggingStartPos);
        } else if (touch.phase == TouchPhase::Began) {
            input.DraggingStartPos = position;
        }
        Measure(position, input);
    }
    input.HorizontalInput = draggingValue.x;
    input.VerticalInput = draggingValue.y;
}

void DragModeBehaviour::Measure(Vector3 position, const TouchInput& input) {
    if (!input.isDragging) {
        // The previous offset is cleared too; otherwise the next drag's first step would be
        // measured from where this one ended.
        draggingValue = _previousDraggingValue = Vector3(0);
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    const Vector3 offset =
        camera->ScreenToViewportPoint(position) - camera->ScreenToViewportPoint(input.DraggingStartPos);
    // The difference is taken before the old offset is overwritten. Offsets of 0.10 and then 0.25
    // report 0.10 and then 0.15.
    draggingValue = offset - _previousDraggingValue;
    _previousDraggingValue = offset;
}

void TapModeBehaviour::ReadInput(std::span<const Touch> touches, TouchInput& input) {
    input.HorizontalInput = 0;
    input.VerticalInput = 0;
    // `isTouching` still holds the last call's state here. If it were updated first, no tap would
    // be reported.
    if (!input.isTouching && !touches.empty()) {
        const int middle = Screen::Width() / 2;
        input.HorizontalInput = touches.back().position.x < static_cast<float>(middle) ? -1 : 1;
    }
    input.isTouching = !touches.empty();
}

}  // namespace Tolva::Packages
