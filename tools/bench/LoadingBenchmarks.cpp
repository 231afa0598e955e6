// How long the player waits for a scene.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "platform/gl/GlRenderer.h"
#include "playtest/Driver.h"
#include "scenes/stage/StageScene.h"

using namespace engine;

namespace {

// From the request to the new stage's first picture.
void StageChange(benchmark::State& state) {
    const Log::Redirect silence{[](Log::Level, std::string_view) {}};
    playtest::Driver driver({.game = {.scene = StageSceneName(0)}});
    const auto show = [&] {
        driver.App().DrawTo(driver.Renderer());
        driver.Renderer().Finish();
    };
    show();
    int stage = 0;
    for ([[maybe_unused]] auto change : state) {
        Scenes::Load(StageSceneName(++stage));
        driver.Step(2);
        show();
    }
}

BENCHMARK(StageChange)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
