// SDL's video system, a window, and an OpenGL ES 3.0 context that is current on it.
#pragma once

#include <memory>

#include <SDL.h>

#include "engine/math/Math.h"

namespace platform {

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

class GlWindow {
public:
    enum class Place { Desktop, Offscreen };

    // The window begins hidden. Throws std::runtime_error, with one clear line, when there is no display or no OpenGL.
    explicit GlWindow(Place place);

    SDL_Window* Window() const { return window.get(); }
    // A further hidden window that the same context can draw on; none on failure.
    static WindowHandle OpenWindow(const char* title, glm::ivec2 size);
    bool MakeCurrent(SDL_Window* target) const { return SDL_GL_MakeCurrent(target, context.get()) == 0; }

private:
    struct Video {
        explicit Video(Place place);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    WindowHandle window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
};

}  // namespace platform
