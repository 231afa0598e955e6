#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

// The backdrop: a gradient down the display, with a soft glow behind its middle.
struct Sky {
    Color top = Color::Hex(0x2F8FDB);
    Color bottom = Color::Hex(0x6FD6CF);
    float glow = 0.14f;
};

struct Light {
    // The way the light travels. It must point downward for shadows to fall.
    Vector3 direction{0.35f, -1, 0.1f};
    // What a colour is multiplied by on the side that the light does not reach.
    Color shade = Color::Hex(0x9A92C2);
};

}  // namespace engine
