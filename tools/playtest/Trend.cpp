/*
 * Sorts readings into game hours after the warm-up, keeps the least of each, and throws when these
 * floors rise for too long. `Add` runs the check only when a reading opens a new hour, since that
 * closes the one before. `PerHour` fits a line through the same readings and plays no part in the
 * check.
 */
#include "playtest/Trend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/ranges.h>

namespace playtest {

Trend::Trend(std::string what, std::string unit, TrendLimits limits)
    : what(std::move(what)), unit(std::move(unit)), limits(limits) {}

void Trend::Add(double hours, double value) {
    if (hours < limits.warmUpHours) {
        return;
    }
    readings.emplace_back(hours, value);
    // With a warm-up of 1, a reading at 3.5 hours goes to floor 2.
    const auto hour = static_cast<std::size_t>(hours - limits.warmUpHours);
    if (hour < floors.size()) {
        floors.back() = std::min(floors.back(), value);
        return;
    }
    // Hours skipped without a reading get this value as their floor too.
    floors.resize(hour + 1, value);
    CheckFloors();
}

double Trend::PerHour() const {
    if (readings.size() < 2) {
        return 0;
    }
    const auto count = static_cast<double>(readings.size());
    double sumX = 0;
    double sumY = 0;
    for (const auto& [x, y] : readings) {
        sumX += x;
        sumY += y;
    }
    double covariance = 0;
    double variance = 0;
    for (const auto& [x, y] : readings) {
        covariance += (x - sumX / count) * (y - sumY / count);
        variance += (x - sumX / count) * (x - sumX / count);
    }
    return variance > 0 ? covariance / variance : 0;
}

// Only the hours that have ended count: the open one has its floor still to come.
void Trend::CheckFloors() const {
    const std::size_t closed = floors.size() - 1;
    // Four rises take five closed floors, so with `risingHours` at 4 the first real check comes
    // when the sixth floor opens.
    if (closed < limits.risingHours + 1) {
        return;
    }
    const auto first = floors.begin() + static_cast<std::ptrdiff_t>(closed - limits.risingHours - 1);
    const auto last = floors.begin() + static_cast<std::ptrdiff_t>(closed);
    // The search is for a floor no higher than the one before it; `last` means there is none.
    const bool rising = std::adjacent_find(first, last, std::greater_equal<>()) == last;
    const double rise = *(last - 1) - *first;
    // With the default limits, a first floor of 100 needs a rise of more than 2.
    if (rising && rise > std::max(limits.least, limits.fraction * *first)) {
        const double from = limits.warmUpHours + static_cast<double>(first - floors.begin());
        throw std::runtime_error(
            fmt::format("{} keeps growing: its least in each game hour from {} to {} was {:.0f} {}", what, from,
                        from + static_cast<double>(limits.risingHours + 1), fmt::join(first, last, ", "), unit));
    }
}

}  // namespace playtest
