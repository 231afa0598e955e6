// What a touch mode has read from the fingers. Values last until the mode overwrites them.
#pragma once

#include "engine/math/Math.h"

namespace Tolva::Packages {

enum class DraggingDirectionName { None, Left, Right, Up, Down };

class TouchInput {
public:
    float VerticalInput = 0;
    float HorizontalInput = 0;
    // In screen pixels.
    engine::Vector3 DraggingStartPos{0};
    bool isTouching = false;
    // The first touch has moved since it began.
    bool isDragging = false;

    // From the start of the drag to the finger, in screen pixels.
    engine::Vector3 DraggingDirection() const { return _draggingDirection; }
    void SetDraggingDirection(engine::Vector3 direction) { _draggingDirection = direction; }
    Packages::DraggingDirectionName DraggingDirectionName() const { return GetDirectionName(_draggingDirection); }

    // The axis that the direction is closest to; an exact diagonal is up or down.
    static Packages::DraggingDirectionName GetDirectionName(engine::Vector3 direction);

private:
    engine::Vector3 _draggingDirection{0};
};

}  // namespace Tolva::Packages
