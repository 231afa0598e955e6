/*
 * Keeps one start time per test name in a shared map: StartTest writes it, and EndTest takes it
 * out and logs the time since.
 */
#include "library/diagnostics/SpeedTest.h"

#include <chrono>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Shared.h"

using namespace engine;

namespace Tolva::Utilities::SpeedTest {
namespace {

using Stopwatch = std::chrono::steady_clock;

struct SpeedTestItem {
    // Read anew for each item made, so assigning an empty one in StartTest restarts the clock.
    Stopwatch::time_point timer = Stopwatch::now();
};

struct SpeedTests {
    std::map<std::string, SpeedTestItem> _speedTests;
};

}  // namespace

void StartTest(const std::string& testID) {
    Shared<SpeedTests>()._speedTests[testID] = {};
}

void EndTest(const std::string& testID) {
    // Extracting also removes the entry, so a second EndTest for the same name logs nothing.
    if (const auto test = Shared<SpeedTests>()._speedTests.extract(testID)) {
        // Whole milliseconds, rounded down: 1234.9 ms is logged as 1.234s.
        const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(Stopwatch::now() - test.mapped().timer);
        Log::Info("<color=red>SpeedTest</color> [Test {}] test duration : {}s", testID,
                  static_cast<float>(elapsed.count()) / 1000);
    }
}

}  // namespace Tolva::Utilities::SpeedTest
