// The real game with no window, played through real input at a fixed step. The wall clock moves with the frames, so
// the same actions and seed always give the same play. An action that a player could not carry out throws
// std::runtime_error with the reason.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Application.h"
#include "engine/input/Key.h"
#include "engine/system/TemporaryFolder.h"
#include "playtest/Settings.h"

namespace platform {
class GlRenderer;
class Offscreen;
}  // namespace platform

namespace playtest {

class Driver {
public:
    // Starts the game and runs its first frame.
    explicit Driver(Settings chosen);
    ~Driver();

    void Step(int frames = 1);
    void Wait(double seconds);
    // Over all the starts, without the time away.
    double SecondsPlayed() const { return static_cast<double>(framesPlayed) / settings.fps; }

    // `name` is an object's name, or the end of its path, as in "Shop/Close". Takes two frames.
    void Tap(std::string_view name);
    bool CanTap(std::string_view name) const;
    // In pixels from the bottom left corner, like every position in the engine.
    void TapAt(engine::Vector2 pixel);
    void Drag(engine::Vector2 from, engine::Vector2 to, double seconds);
    void PressKey(engine::Key key, double seconds = 0);

    // Whether a visible text contains this.
    bool Shows(std::string_view text) const;
    // Draws a picture and waits for it, as showing it in a window would.
    void Draw();
    void SaveScreenshot(const std::filesystem::path& file);

    // As a player would: the game saves. Nothing but `Start` may be done afterwards.
    void Quit();
    // Ends the game with no chance to save.
    void Crash();
    void Start();
    // The clock goes back for negative hours.
    void Restart(double hoursAway = 0);
    bool IsRunning() const { return application != nullptr; }

    // How many callbacks have thrown, over all the starts.
    int CallbackFailures() const;

    engine::Application& App();
    engine::ManualClock& Clock() { return *clock; }
    engine::SimulatedSystem& System() { return *system; }
    // Made on first use: play that is never drawn needs no OpenGL.
    platform::GlRenderer& Renderer();
    const Settings& GetSettings() const { return settings; }

private:
    int FramesIn(double seconds) const;

    Settings settings;
    engine::TemporaryFolder scratch;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::SimulatedSystem> system = std::make_shared<engine::SimulatedSystem>();
    std::unique_ptr<platform::Offscreen> offscreen;
    std::uint32_t starts = 0;
    std::int64_t framesPlayed = 0;
    int earlierFailures = 0;
    std::unique_ptr<engine::Application> application;
};

}  // namespace playtest
