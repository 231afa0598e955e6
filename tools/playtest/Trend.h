// A figure that must level off after a while of play, such as the size of the save or the memory in use. It is read at
// regular intervals of game time, and a leak shows as a floor that keeps rising: each game hour's smallest reading
// higher than the one before, for hours on end. A peak that passes leaves the floor where it was.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace playtest {

struct TrendLimits {
    // What comes before is the game filling up, and is left out.
    double warmUpHours = 1;
    // How many hours in a row the floor may rise before it counts as a leak.
    std::size_t risingHours = 4;
    // Rises smaller than this in all, over those hours, are noise: a fraction of the first floor, and a least amount.
    double fraction = 0.02;
    double least = 0;
};

class Trend {
public:
    Trend(std::string what, std::string unit, TrendLimits limits);

    // Readings come in the order played. Throws std::runtime_error, with the floors, for a leak.
    void Add(double hours, double value);
    // The least-squares rise in a game hour after the warm-up; zero until there are two readings.
    double PerHour() const;
    // Each game hour's least reading after the warm-up, the last hour perhaps not yet over.
    const std::vector<double>& Floors() const { return floors; }

private:
    void CheckFloors() const;

    std::string what;
    std::string unit;
    TrendLimits limits;
    // After the warm-up: each hour's least reading, the last still open.
    std::vector<double> floors;
    std::vector<std::pair<double, double>> readings;
};

}  // namespace playtest
