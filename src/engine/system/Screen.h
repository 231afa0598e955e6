// The size of the main display's picture, in pixels. It is never empty, and changes only between frames.
#pragma once

#include "engine/math/Math.h"

namespace engine {

inline constexpr glm::ivec2 kDefaultScreenSize{540, 960};

namespace Screen {

int Width();
Vector2 Size();

}  // namespace Screen
}  // namespace engine
