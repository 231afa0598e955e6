#pragma once

#include <optional>

#include "engine/Application.h"
#include "engine/input/InputState.h"
#include "engine/system/TemporaryFolder.h"
#include "support/FrameTest.h"

// An application with no scene and no window, on a data folder of its own. The clock moves with the frames.
class EngineTest : public FrameTest {
protected:
    EngineTest() { Start(); }

    engine::Application& App() { return *application; }

    void Frame(float seconds = kFrame) override {
        clock->Advance(std::chrono::duration<float>(seconds));
        application->Frame(seconds);
    }

    // Quits as a player would, and starts again with an empty world and the present `settings` and `devices`.
    void Restart() {
        application->Quit();
        earlierFailures += engine::CallbackFailureCount();
        Start();
    }

    // In pixels from the bottom left corner. Takes two frames.
    void TapAt(engine::Vector2 pixel) {
        engine::Shared<engine::InputState>().Press(0, pixel);
        engine::Shared<engine::InputState>().Release(0, pixel);
        Frame();
        Frame();
    }

    // The key goes down in the one frame that this takes.
    void PressKey(engine::Key key) {
        engine::Shared<engine::InputState>().SetKey(key, true);
        Frame();
        engine::Shared<engine::InputState>().SetKey(key, false);
    }

    int CallbackFailures() const override { return earlierFailures + engine::CallbackFailureCount(); }

    engine::TemporaryFolder folder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::SimulatedSystem> system = std::make_shared<engine::SimulatedSystem>();
    engine::ApplicationSettings settings{.dataFolder = folder.Path()};
    engine::Devices devices{.clock = clock, .system = system};

private:
    void Start() { application.emplace(settings, devices); }

    int earlierFailures = 0;
    std::optional<engine::Application> application;
};
