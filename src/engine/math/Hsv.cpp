/*
 * Converts colours to hue, saturation and value and back. Both ways count hue in sixths of a turn:
 * red at 0, green at 2, blue at 4.
 */
#include "engine/math/Hsv.h"

#include "engine/math/Math.h"

namespace engine {

Hsv Hsv::From(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float chroma = value - std::min({color.r, color.g, color.b});
    // A grey has no hue, and would divide by zero below.
    if (chroma == 0 || value == 0) {
        return {0, 0, value};
    }
    const float sixths = value == color.r   ? (color.g - color.b) / chroma
                         : value == color.g ? (color.b - color.r) / chroma + 2
                                            : (color.r - color.g) / chroma + 4;
    // The fraction brings a negative hue round: magenta gives -1 sixth, which becomes 5/6.
    return {glm::fract(sixths / 6), chroma / value, value};
}

Color Hsv::ToColor(float alpha) const {
    const auto channel = [this](float sixthsAhead) {
        const float sixths = glm::mod(sixthsAhead + hue * 6, 6.0f);
        return value * (1 - saturation * Clamp01(std::min(sixths, 4 - sixths)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

}  // namespace engine
