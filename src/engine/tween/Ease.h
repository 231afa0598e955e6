#pragma once

#include <cstdint>

namespace engine {

// clang-format off
enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

// Exactly 0 at or below t = 0, and exactly 1 at or above t = 1.
float Eased(Ease ease, float t);

}  // namespace engine
