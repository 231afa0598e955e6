#include "engine/canvas/paint/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFar = 1e6f;

// Replaces each value of a line by the least of (any value + the squared distance to it), in linear time, by walking
// along the lower envelope of those parabolas.
class LineSweep {
public:
    void Run(std::span<float> grid, std::size_t first, std::size_t stride, std::size_t count) {
        envelope.clear();
        for (std::size_t i = 0; i < count; ++i) {
            Add({.apex = static_cast<float>(i), .height = grid[first + i * stride]});
        }
        auto lowest = envelope.begin();
        for (std::size_t i = 0; i < count; ++i) {
            const auto x = static_cast<float>(i);
            while (lowest + 1 != envelope.end() && (lowest + 1)->lowestFrom < x) {
                ++lowest;
            }
            grid[first + i * stride] = lowest->height + (x - lowest->apex) * (x - lowest->apex);
        }
    }

private:
    struct Parabola {
        float apex = 0;
        float height = 0;
        float lowestFrom = -kFar;
    };

    void Add(Parabola next) {
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            next.lowestFrom = ((next.height - last.height) / (next.apex - last.apex) + next.apex + last.apex) / 2;
            if (next.lowestFrom > last.lowestFrom) {
                break;
            }
        }
        envelope.push_back(next);
    }

    std::vector<Parabola> envelope;
};

// Squared distances to where the coverage is `wanted`. A partly covered pixel tells how far off the contour it lies.
std::vector<float> SquaredDistancesTo(float wanted, std::span<const float> coverage, std::size_t width) {
    std::vector<float> grid(coverage.size());
    std::ranges::transform(coverage, grid.begin(), [wanted](float covered) {
        const float missing = std::abs(wanted - covered);
        const float gap = std::max(0.0f, missing - 0.5f);
        return missing == 1 ? kFar : gap * gap;
    });
    const std::size_t height = grid.size() / width;
    LineSweep sweep;
    for (std::size_t x = 0; x < width; ++x) {
        sweep.Run(grid, x, width, height);
    }
    for (std::size_t y = 0; y < height; ++y) {
        sweep.Run(grid, y * width, 1, width);
    }
    return grid;
}

}  // namespace

std::vector<float> SignedDistances(std::span<const float> coverage, int width) {
    std::vector<float> distances = SquaredDistancesTo(1, coverage, width);
    std::ranges::transform(distances, SquaredDistancesTo(0, coverage, width), distances.begin(),
                           [](float toShape, float toSpace) { return std::sqrt(toShape) - std::sqrt(toSpace); });
    return distances;
}

}  // namespace engine
