// What the leaderboard's thousand rows cost in the frame that makes them.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "playtest/Driver.h"
#include "scenes/stage/StageScene.h"

using namespace engine;

namespace {

// From the second time on, this also takes the last list apart.
void LeaderboardOpening(benchmark::State& state) {
    const Log::Redirect silence{[](Log::Level, std::string_view) {}};
    playtest::Driver driver({.game = {.scene = StageSceneName(0)}});
    for ([[maybe_unused]] auto opening : state) {
        driver.Tap("LeaderboardButton");
        state.PauseTiming();
        driver.Tap("LeaderboardClose");
        state.ResumeTiming();
    }
}

BENCHMARK(LeaderboardOpening)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
