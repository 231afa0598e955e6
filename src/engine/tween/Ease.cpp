/*
 * Shapes a tween's progress with one "in" curve for each family, from which Eased derives the
 * "out" and "in-out" forms by mirroring.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// In the order of Ease, which gives each family its in, out and in-out form.
constexpr std::array kFamilies{Sine, Quad, Back, Elastic};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are settled here because a curve may miss them: Elastic gives about -0.0005 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    // InOutQuad is 6, so index is 5: 5 / 3 picks Quad and 5 % 3 = 2 picks in-out.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            // The second half is the first turned round: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
