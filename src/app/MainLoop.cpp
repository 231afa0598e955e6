#include "app/MainLoop.h"

#include <chrono>
#include <random>
#include <thread>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/system/System.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/sdl/Desktop.h"
#include "platform/system/DesktopSystem.h"
#include "platform/system/QuietTerminal.h"

using namespace engine;

namespace app {
namespace {

using Stopwatch = std::chrono::steady_clock;

// A hidden game plays on. Waking costs more than an undrawn frame, so it wakes seldom and then runs several frames,
// each short enough for every bounce to be seen and paid.
constexpr int kHiddenWakeRate = 5;
constexpr int kHiddenFramesToAWake = 7;
constexpr int kUsualFrameRate = 60;
// When the display sets the pace, this only keeps the loop from spinning on a driver that does not wait.
constexpr int kHighestFrameRate = 360;

Stopwatch::duration WakePeriod(bool visible) {
    int rate = System::TargetFrameRate() > 0 ? System::TargetFrameRate() : kUsualFrameRate;
    if (!visible) {
        rate = kHiddenWakeRate;
    } else if (System::VSyncCount() > 0) {
        rate = kHighestFrameRate;
    }
    return Stopwatch::duration(std::chrono::seconds(1)) / rate;
}

void RunFrames(Application& application, platform::Desktop& desktop) {
    Stopwatch::time_point previous = Stopwatch::now();
    Stopwatch::time_point due = previous;
    while (desktop.DeliverEvents(application)) {
        const Stopwatch::time_point now = Stopwatch::now();
        const bool visible = desktop.IsVisible();
        const int frames = visible ? 1 : kHiddenFramesToAWake;
        for (int frame = 0; frame < frames; ++frame) {
            application.Frame(std::chrono::duration<float>(now - previous).count() / static_cast<float>(frames));
        }
        previous = now;
        // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
        due = std::max(due + WakePeriod(visible), Stopwatch::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

void PlayInWindow(Options options) {
    if (options.dataFolder.empty()) {
        options.dataFolder = DefaultDataFolder();
    }
    std::optional<platform::QuietTerminal> quiet;
    if (!options.verbose) {
        quiet.emplace();
    }
    const auto desktop = std::make_shared<platform::Desktop>(options.size);
    const Devices devices{.clock = std::make_shared<SystemClock>(),
                          .system = std::make_shared<platform::DesktopSystem>(options.network),
                          .audio = platform::OpenAlAudio::OpenSpeakers(),
                          .displays = desktop};
    quiet.reset();

    options.size = desktop->PixelSize();
    const auto application = StartGame(options, devices, std::random_device()());
    if (!devices.audio) {
        Log::Info("There is no sound device, so the game is silent");
    }
    desktop->Show();
    try {
        RunFrames(*application, *desktop);
    } catch (...) {
        // Whatever went wrong, it need not cost the player's progress as well.
        application->Quit();
        throw;
    }
    if (!application->Quit()) {
        throw std::runtime_error("The game could not be saved");
    }
}

}  // namespace app
