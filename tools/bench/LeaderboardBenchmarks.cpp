// What the leaderboard's thousand rows cost: in the frames that make them, and in each frame while they are open.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "playtest/Driver.h"
#include "scenes/stage/StageScene.h"

using namespace engine;

namespace {

struct QuietStage {
    Log::Redirect silence{[](Log::Level, std::string_view) {}};
    playtest::Driver driver{{.game = {.scene = StageSceneName(0)}}};
};

// From the second time on, this also takes the last list apart.
void LeaderboardOpening(benchmark::State& state) {
    QuietStage stage;
    for ([[maybe_unused]] auto opening : state) {
        stage.driver.Tap("LeaderboardButton");
        state.PauseTiming();
        stage.driver.Tap("LeaderboardClose");
        state.ResumeTiming();
    }
}

void LeaderboardFrame(benchmark::State& state) {
    QuietStage stage;
    stage.driver.Tap("LeaderboardButton");
    for ([[maybe_unused]] auto frame : state) {
        stage.driver.Step();
    }
}

BENCHMARK(LeaderboardOpening)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(LeaderboardFrame)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace
