/*
 * Draws every number from one shared Mersenne Twister engine, so a seed fixes all later results
 * and each draw moves the same sequence on.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Shared.h"

namespace engine::Random {
namespace {

// The standard fixes this engine's output but not its distributions', so the ranges are mapped by hand.
using Generator = std::mt19937;

}  // namespace

void Seed(std::uint32_t seed) {
    Shared<Generator>().seed(seed);
}

void WithSeed(std::uint32_t seed, const std::function<void()>& draw) {
    struct Restorer {
        Generator& generator;
        Generator saved;

        ~Restorer() { generator = saved; }
    };
    // The second member copies the engine's state before Seed overwrites it, and the destructor
    // puts it back even when `draw` throws.
    const Restorer restorer{Shared<Generator>(), Shared<Generator>()};
    Seed(seed);
    draw();
}

int Range(int min, int max) {
    // The divisor is 2^32, so the share stays below 1: in Range(0, 10) a draw of 2^31 gives 0.5,
    // and so 5.
    const double share = static_cast<double>(Shared<Generator>()()) / (Generator::max() + 1.0);
    return static_cast<int>(min + static_cast<std::int64_t>(share * (static_cast<double>(max) - min)));
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Value() {
    return static_cast<float>(static_cast<double>(Shared<Generator>()()) / Generator::max());
}

// Points of the cube outside the sphere are drawn again, which keeps the spread even but makes the
// number of draws vary.
Vector3 InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) {
            return point;
        }
    }
}

}  // namespace engine::Random
