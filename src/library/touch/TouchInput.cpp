/*
 * Names the main direction of a vector by comparing the sizes of x and y, and ignores z: (3, -5)
 * is Down.
 */
#include "library/touch/TouchInput.h"

#include <cmath>

namespace Tolva::Packages {

DraggingDirectionName TouchInput::GetDirectionName(engine::Vector3 direction) {
    using enum Packages::DraggingDirectionName;
    if (direction.x == 0 && direction.y == 0) {
        return None;
    }
    if (std::abs(direction.x) > std::abs(direction.y)) {
        return direction.x > 0 ? Right : Left;
    }
    return direction.y > 0 ? Up : Down;
}

}  // namespace Tolva::Packages
