// The real window code, on the video driver that needs no display.
#include <csignal>

#include <SDL.h>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "platform/sdl/Desktop.h"
#include "support/EngineTest.h"
#include "support/ScopedVariable.h"

using namespace engine;

namespace {

class DesktopTest : public EngineTest {
protected:
    DesktopTest() {
        devices.displays = desktop;
        Restart();
        desktop->Show();
        Frame();
    }

    // The window that the last picture went to.
    static Uint32 WindowId() { return SDL_GetWindowID(SDL_GL_GetCurrentWindow()); }

    // The event goes through SDL's own queue, from which the desktop fetches it, and the frame
    // afterwards lets the engine act on what arrived. The result is false when the desktop wants
    // the game to end.
    bool Deliver(SDL_Event event) {
        SDL_PushEvent(&event);
        const bool goOn = desktop->DeliverEvents(App());
        Frame();
        return goOn;
    }

    bool Close(Uint32 window) {
        return Deliver({.window = {.type = SDL_WINDOWEVENT, .windowID = window, .event = SDL_WINDOWEVENT_CLOSE}});
    }

    // Has to stay above the desktop: members are built in the order of their declaration, and the
    // driver must be chosen before the desktop is made.
    ScopedVariable noDisplay{"SDL_VIDEODRIVER", "offscreen"};
    std::shared_ptr<platform::Desktop> desktop = std::make_shared<platform::Desktop>(glm::ivec2(100, 200));
};

// SDL counts down from the top of this 100 by 200 window, so the press at y = 20 arrives at 200 -
// 20 = 180. A finger comes in fractions of the window: 0.5 * 100 = 50 across and (1 - 0.75) * 200
// = 50 up.
TEST_F(DesktopTest, TheMouseAndFingersArriveAsTouchesCountedFromTheBottom) {
    Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN,
                        .windowID = WindowId(),
                        .button = SDL_BUTTON_LEFT,
                        .state = SDL_PRESSED,
                        .x = 10,
                        .y = 20}});
    Deliver({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.5f, .y = 0.75f, .windowID = WindowId()}});
    Deliver({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_q}}});
    ASSERT_EQ(Input::Touches().size(), 2U);
    EXPECT_LT(glm::distance(Input::Touches()[0].position, Vector2(10, 180)), 1);
    EXPECT_EQ(Input::Touches()[1].position, Vector2(50, 50));
    EXPECT_TRUE(Input::KeyWentDown(Key::Q));
}

TEST_F(DesktopTest, SignalsAskForAnOrderlyEnd) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // In the second round this also shows that the request made by SIGINT was used up when it
        // was reported.
        ASSERT_TRUE(desktop->DeliverEvents(App()));
        std::raise(signal);
        EXPECT_FALSE(desktop->DeliverEvents(App())) << signal;
    }
}

TEST_F(DesktopTest, AnExtraDisplayGetsAWindowWhoseClosingDoesNotEndTheGame) {
    // Taken before the second camera draws, because WindowId follows the latest picture and would
    // then name the extra window.
    const Uint32 main = WindowId();
    Add<Camera>().targetDisplay = 1;
    Frame();
    ASSERT_NE(WindowId(), main);
    EXPECT_TRUE(Close(WindowId()));
    EXPECT_FALSE(Close(main));
}

}  // namespace
