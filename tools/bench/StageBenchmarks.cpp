// What a frame of a real stage costs, beside the least that moving its balls could cost.
#include <bit>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "offers/remote/RemoteConfig.h"
#include "platform/gl/GlRenderer.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/patterns/PatternChanger.h"
#include "playfield/springs/SpringStageController.h"
#include "playtest/Driver.h"
#include "scenes/stage/StageScene.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// Twenty seconds of play, which end before the first offer opens.
constexpr int kFrames = 1200;

playtest::Settings OnFirstStage() {
    playtest::Settings settings;
    settings.game.scene = StageSceneName(0);
    return settings;
}

// The first stage with that many balls of four levels, once its pools are warm and its pattern has settled.
class BusyStage {
public:
    explicit BusyStage(std::int64_t balls) {
        const int boardStages = std::max<int>(7, std::bit_width(static_cast<std::uint64_t>(balls)));
        Scenes::Add("Bench", [boardStages] {
            BuildStage({.boardStages = boardStages});
            // It would put a board of the usual size in this one's place.
            Destroy(FindFirst<RemoteConfig>());
        });
        Scenes::Load("Bench");
        driver.Step(2);
        for (int ball = BallsManager::Instance()->BallCount(); ball < balls; ++ball) {
            SpringStageController::Instance()->EnableNewSprings(SpringStageController::GetBallType(ball % 4), {}, true);
        }
        driver.Wait(10);
        PatternChanger::Instance()->changePattern = false;
    }

    Log::Redirect silence{[](Log::Level, std::string_view) {}};
    playtest::Driver driver{OnFirstStage()};
};

void Frame(benchmark::State& state) {
    BusyStage stage(state.range(0));
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        const std::int64_t before = AllocationCount();
        stage.driver.Step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["balls"] = BallsManager::Instance()->BallCount();
    if (stage.driver.CallbackFailures() > 0) {
        state.SkipWithError("a callback failed");
    }
}

void Floor(benchmark::State& state) {
    struct Point {
        Vector3 from;
        Vector3 to;
        float lag;
        Vector3 position;
    };
    std::vector<Point> points;
    for (int i = 0; i < state.range(0); ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(state.range(0));
        const Vector3 spring(std::cos(kPi * share), 0, std::sin(kPi * share));
        points.push_back({spring, -spring, share, spring});
    }
    float clock = 0;
    for ([[maybe_unused]] auto frame : state) {
        clock = clock < 1 ? clock + 0.3f * kFrameSeconds : 0;
        for (Point& point : points) {
            point.position = LerpUnclamped(point.from, point.to, 0.5f * (1 - std::cos(2 * kPi * (clock - point.lag))));
        }
        benchmark::DoNotOptimize(points.data());
        benchmark::ClobberMemory();
    }
}

void Draw(benchmark::State& state) {
    BusyStage stage(state.range(0));
    // The first picture compiles the shaders and paints the sprites.
    stage.driver.Draw();
    for ([[maybe_unused]] auto frame : state) {
        state.PauseTiming();
        stage.driver.Step();
        state.ResumeTiming();
        stage.driver.Draw();
    }
    const RenderStatistics drawn = stage.driver.Renderer().Statistics();
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
}

BENCHMARK(Frame)->Arg(64)->Arg(512)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(Floor)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(Draw)->Arg(8)->Arg(64)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
