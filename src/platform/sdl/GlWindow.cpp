#include "platform/sdl/GlWindow.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <malloc.h>

namespace platform {
namespace {

// With no desktop to be found SDL falls back on a driver that shows nothing, and the game would seem to hang.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

GlWindow::Video::Video(Place place) {
    // A software driver allocates its surfaces and its copies of textures, some MiB each, from the heap. By default
    // the C library serves such blocks from the heap once a first one has been freed, where they are hardly ever
    // given back whole, and the driver's many threads leave the process holding far more than it uses. Blocks this
    // large are few, and none is made in a steady frame, so mapping each of them on its own costs nothing.
    constexpr int kLargestHeapBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    // Fixing that threshold also stops the heap's free top from growing with it, and the driver's blocks of each
    // picture would then be handed back to the system and faulted in again every frame: a quarter more time a picture.
    constexpr int kLargestFreeTop = 8 << 20;
    mallopt(M_TRIM_THRESHOLD, kLargestFreeTop);
    if (place == Place::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // Off screen, nobody reads the events that SDL would turn signals into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, place == Place::Offscreen ? "1" : "0");
    // EGL reports a missing driver, where GLX would end the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("Cannot open a display: {}", SDL_GetError()));
    }
    if (FellBackToNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a display: no X11 or Wayland desktop was found");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Place place)
    : video(place),
      window(OpenWindow("Coil & Coin", {16, 16})),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context) {
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    }
}

WindowHandle GlWindow::OpenWindow(const char* title, glm::ivec2 size) {
    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return {SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.x, size.y, kFlags),
            SDL_DestroyWindow};
}

}  // namespace platform
