/*
 * Writes integers to the log as one comma-separated line, and adds up or averages floats. Average
 * divides what Sum returns, so an empty span becomes 0 / 0.
 */
#include "library/collections/ListExtentions.h"

#include <numeric>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Tolva::Extensions::ListExtentions {

void Print(std::span<const int> list, std::string_view stringBeforeList) {
    engine::Log::Info("{}{}", stringBeforeList, fmt::join(list, ", "));
}

float Sum(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

float Average(std::span<const float> values) {
    return Sum(values) / static_cast<float>(values.size());
}

}  // namespace Tolva::Extensions::ListExtentions
