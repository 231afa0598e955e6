#pragma once

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger during one frame. Positions are pixels from the screen's bottom left corner.
struct Touch {
    int finger = 0;
    Vector2 position{0};
    Vector2 delta{0};
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
