// The whole engine on a set of devices. It owns all process-wide state and takes everything from outside as an
// argument, so a test can end one application and start the next in the same process. One exists at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/graphics/DrawList.h"
#include "engine/system/Clock.h"
#include "engine/system/Screen.h"
#include "engine/system/SystemDevice.h"

namespace engine {

class AudioDevice;
class DisplayDevice;
class RenderDevice;

struct Devices {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<SystemDevice> system;
    // None plays in silence.
    std::shared_ptr<AudioDevice> audio;
    // With none, frames go undrawn.
    std::shared_ptr<DisplayDevice> displays;
};

struct ApplicationSettings {
    std::filesystem::path dataFolder;
    bool editor = false;
    glm::ivec2 screenSize = kDefaultScreenSize;
    std::uint32_t seed = 1;
};

class Application final : private FrameDriver {
public:
    // Begins with no scene. Throws std::runtime_error, with one clear line, when the data folder cannot be used.
    Application(const ApplicationSettings& settings, const Devices& devices);

    // Loads the scene that `Scenes::Load` asked for at once, so that the first frame already has it.
    void LoadPendingScene() { world.LoadPendingScene(); }
    void Frame(float realSeconds);

    // Losing focus is when the game saves. The application begins with focus.
    void SetFocus(bool focus);
    void Resize(glm::ivec2 pixels);
    // Raises focus loss, even without focus, since play went on, and writes the preferences. An application that ends
    // without this has ended as in a crash. False when the preferences could not be written.
    bool Quit();

    // Draws the main display between frames, for a screenshot or a measurement.
    void DrawTo(RenderDevice& renderer);

private:
    void ReadInput() override;
    void StepBodies() override;
    void Draw() override;
    void DrawDisplay(RenderDevice& renderer, int display, glm::ivec2 size);

    std::shared_ptr<DisplayDevice> displays;
    World world;
    DrawList canvas;
    bool focused = true;
};

}  // namespace engine
