#pragma once

#include "engine/math/Color.h"

namespace engine {

// A colour by hue, in turns from red, saturation and value. A value above 1 is kept, not clamped.
struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 1;

    static Hsv From(Color color);
    Color ToColor(float alpha = 1) const;
};

}  // namespace engine
