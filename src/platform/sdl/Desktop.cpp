/*
 * Runs the main window and the extra ones with a single OpenGL context that moves between them. A
 * picture begins with BeginPicture, which makes the context current on the display's window and
 * tells its size in pixels; it is drawn through Renderer, and ShowPicture copies it to that same
 * window and swaps. DeliverEvents empties SDL's queue, lets Windows deal with window events and
 * hands input on, and its answer tells whether to go on.
 */
#include "platform/sdl/Desktop.h"

#include <csignal>
#include <vector>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/input/InputState.h"
#include "engine/system/System.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/SdlInput.h"

using namespace engine;

namespace platform {
namespace {

// Shrinks the wanted shape evenly until it fits, but never below a quarter and never above full
// size. With 540x960 wanted and 1366x768 usable, the height decides: (768 - 48) / 960 = 0.75,
// which gives 405x720.
glm::ivec2 SizeThatFits() {
    constexpr Vector2 kWanted = kDefaultScreenSize;
    constexpr int kTitleBar = 48;
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return kWanted;
    }
    const Vector2 scale = Vector2(room.w, room.h - kTitleBar) / kWanted;
    return glm::round(kWanted * std::clamp(std::min(scale.x, scale.y), 0.25f, 1.0f));
}

glm::ivec2 PixelSizeOf(SDL_Window* window) {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

// The window is null for an extra display whose window could not be opened.
bool CanBeSeen(SDL_Window* window) {
    return window != nullptr && (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

// SDL turns SIGINT and SIGTERM into a request to quit, but not SIGINT in a shell's background job, where it is
// ignored. A closed terminal must not cost the player's progress either.
void MakeSignalsQuit() {
    // This has to happen before SDL starts, since SDL takes over a signal only where it finds the
    // default handling.
    std::signal(SIGINT, SIG_DFL);
    // The old handler comes back as the result. If hangups were being ignored, as under nohup,
    // that choice is put back.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) {
        std::signal(SIGHUP, SIG_IGN);
    }
}

}  // namespace

// The order of the members matters: the renderer needs the context of `main` when it is made and
// again when it is destroyed, and members are destroyed from the last to the first.
struct Desktop::Windows {
    GlWindow main{GlWindow::Place::Desktop};
    GlRenderer renderer{AssetFolder() / "shaders"};
    std::vector<WindowHandle> extras;
    // The interval set last; empty at first, so that the first ShowPicture sets one.
    std::optional<int> swapInterval;

    // Display 0 is the main window and display n is extras[n - 1], so `display` must be below the
    // count that was set.
    SDL_Window* Of(int display) const { return display == 0 ? main.Window() : extras[display - 1].get(); }

    // Canvases are laid out for the main window, so the others take its size.
    glm::ivec2 MainSize() const {
        glm::ivec2 size{0};
        SDL_GetWindowSize(main.Window(), &size.x, &size.y);
        return size;
    }

    void ResizeExtras() const {
        for (const WindowHandle& extra : extras) {
            if (extra) {
                SDL_SetWindowSize(extra.get(), MainSize().x, MainSize().y);
            }
        }
    }

    // False when the main window was closed.
    bool Deliver(const SDL_WindowEvent& event, Application& application) const {
        SDL_Window* window = SDL_GetWindowFromID(event.windowID);
        if (window != main.Window()) {
            // An extra window is only hidden when closed. It keeps its place in `extras`, and
            // BeginPicture gives no size for it from then on. An event can also outlive its
            // window, which is then null.
            if (window != nullptr && event.event == SDL_WINDOWEVENT_CLOSE) {
                SDL_HideWindow(window);
            }
            return true;
        }
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            application.SetFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            ResizeExtras();
        }
        return event.event != SDL_WINDOWEVENT_CLOSE;
    }
};

Desktop::Desktop(std::optional<glm::ivec2> size) {
    MakeSignalsQuit();
    windows = std::make_unique<Windows>();
    const glm::ivec2 points = size ? *size : SizeThatFits();
    SDL_SetWindowSize(windows->Of(0), points.x, points.y);
    SDL_SetWindowPosition(windows->Of(0), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // Left on, it would let an input method swallow the keys.
    SDL_StopTextInput();
}

Desktop::~Desktop() {
    // The context may still be current on an extra window, and those are destroyed before the
    // renderer, which needs a current context to delete what it holds.
    windows->main.MakeCurrent(windows->Of(0));
}

void Desktop::Show() {
    SDL_ShowWindow(windows->Of(0));
}

glm::ivec2 Desktop::PixelSize() const {
    return PixelSizeOf(windows->Of(0));
}

bool Desktop::IsVisible() const {
    return CanBeSeen(windows->Of(0));
}

bool Desktop::DeliverEvents(Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && !windows->Deliver(event.window, application))) {
            return false;
        }
        ForwardInput(event, windows->Of(0), Shared<InputState>());
    }
    // Asked once after the queue is empty, so a drag that sends many size events leads to one
    // resize with the latest size.
    application.Resize(PixelSize());
    return true;
}

// `count` includes the main window, hence the + 1; a count below 1 still leaves that one open.
void Desktop::SetDisplayCount(int count) {
    auto& extras = windows->extras;
    while (std::ssize(extras) + 1 > count) {
        // The window about to close may be the one the context is current on.
        windows->main.MakeCurrent(windows->Of(0));
        extras.pop_back();
    }
    while (std::ssize(extras) + 1 < count) {
        const std::string title = fmt::format("Coil & Coin: display {}", extras.size() + 2);
        // A window that fails to open still takes its place as a null handle. That keeps the
        // numbering of the displays and lets this loop end.
        if (const auto& window = extras.emplace_back(GlWindow::OpenWindow(title.c_str(), windows->MainSize()))) {
            SDL_ShowWindow(window.get());
        } else {
            Log::Warning("Cannot open a window for an extra display: {}", SDL_GetError());
        }
    }
}

// Without a size there is nothing to draw on, so the picture for this display is to be left out.
std::optional<glm::ivec2> Desktop::BeginPicture(int display) {
    SDL_Window* window = windows->Of(display);
    if (!CanBeSeen(window) || !windows->main.MakeCurrent(window)) {
        return std::nullopt;
    }
    return PixelSizeOf(window);
}

RenderDevice& Desktop::Renderer() {
    return windows->renderer;
}

void Desktop::ShowPicture(int display) {
    // Only the main window waits for its display; otherwise each extra one would divide the frame rate.
    const int interval = display == 0 ? System::VSyncCount() : 0;
    if (interval != windows->swapInterval) {
        windows->swapInterval = interval;
        SDL_GL_SetSwapInterval(interval);
    }
    windows->renderer.CopyToWindow();
    SDL_GL_SwapWindow(windows->Of(display));
}

}  // namespace platform
