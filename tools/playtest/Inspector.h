// What must hold whatever a player does. Each check throws std::runtime_error with what it found.
// While it lives it takes the log, in which a warning or an error is a fault.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "playtest/Trend.h"

namespace playtest {

// What a player would miss after a restart.
struct Belongings {
    float money = 0;
    int tickets = 0;
    // The levels of the balls of each stage, sorted.
    std::vector<std::vector<int>> boards;
};

struct Footprint {
    std::size_t objects = 0;
    std::size_t heapBytes = 0;
    std::size_t saveBytes = 0;
    // The process's high-water mark, not only what the readings saw.
    std::size_t residentBytes = 0;
};

class Inspector {
public:
    Inspector();

    // Holds between any two frames.
    void CheckAlways() const;
    // Holds once every panel has been closed and the network is there.
    static void CheckAtRest();
    void CheckGrowth();
    const Footprint& Peak() const { return peak; }
    // Reads what must level off when a few more minutes of game time have passed, and fails when one keeps rising.
    void FollowTrends(double secondsPlayed);
    const Trend& SaveTrend() const { return saveTrend; }
    const Trend& ResidentTrend() const { return residentTrend; }
    const Trend& HeapTrend() const { return heapTrend; }

    // None until a scene has loaded the save.
    static std::optional<Belongings> TakeStock();
    static void CheckKept(const Belongings& before);
    // After some seconds in which nothing was bought.
    static void CheckEarned(const Belongings& before);

private:
    void Hear(engine::Log::Level level, std::string_view line);

    std::string complaint;
    Footprint peak;
    double nextReading = 0;
    Trend saveTrend;
    Trend residentTrend;
    Trend heapTrend;
    engine::Log::Redirect redirect{[this](engine::Log::Level level, std::string_view line) { Hear(level, line); }};
};

}  // namespace playtest
