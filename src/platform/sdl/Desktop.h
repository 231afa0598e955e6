// The game's window, with one more for each extra display, and the events that come from them.
#pragma once

#include <memory>
#include <optional>

#include "engine/system/DisplayDevice.h"

namespace engine {
class Application;
}

namespace platform {

class Desktop final : public engine::DisplayDevice {
public:
    // With no size, the window is 540x960 or as much of that shape as the screen holds.
    // Throws std::runtime_error, with one clear line, when there is no display or no OpenGL.
    explicit Desktop(std::optional<glm::ivec2> size);
    ~Desktop() override;

    // The window stays hidden until then, so that a start that fails shows nothing.
    void Show();
    glm::ivec2 PixelSize() const;
    bool IsVisible() const;

    // Hands input, focus and size to the application. False once the window was closed or a signal asked for the end.
    bool DeliverEvents(engine::Application& application);

    void SetDisplayCount(int count) override;
    std::optional<glm::ivec2> BeginPicture(int display) override;
    engine::RenderDevice& Renderer() override;
    void ShowPicture(int display) override;

private:
    struct Windows;
    std::unique_ptr<Windows> windows;
};

}  // namespace platform
