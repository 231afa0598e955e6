/*
 * Turns SDL's events into the presses, moves, releases, wheel turns and keys of an InputState. The
 * mouse is treated as one more finger with a number of its own, so both kinds of pointer take the
 * same calls. Positions arrive as points or as fractions and leave as pixels counted from the
 * bottom left corner. Keys count whichever window has the focus.
 */
#include "platform/sdl/SdlInput.h"

#include <climits>

#include <boost/describe/enum_from_string.hpp>

#include "engine/input/InputState.h"

using namespace engine;

namespace platform {
namespace {

// No finger on a touch screen has a negative number.
constexpr int kMouseFinger = -1;

// SDL measures from the top left corner.
Vector2 FractionToPixels(SDL_Window* window, Vector2 fraction) {
    glm::ivec2 pixels{0};
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // In a drawable of 1080x1920 pixels, the fraction (0.25, 0.25) from the top left becomes (270,
    // 1440) from the bottom left.
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(pixels);
}

// On a dense display a window has more pixels than points.
Vector2 PointToPixels(SDL_Window* window, int x, int y) {
    glm::ivec2 points{1};
    SDL_GetWindowSize(window, &points.x, &points.y);
    // The half aims at the middle of a point. With 540 points across 1080 pixels, point 0 becomes
    // 0.5 / 540 * 1080 = 1, the middle of the two pixels it covers.
    return FractionToPixels(window, (Vector2(x, y) + 0.5f) / Vector2(points));
}

void ForwardButton(const SDL_MouseButtonEvent& event, SDL_Window* window, InputState& input) {
    if (event.button != SDL_BUTTON_LEFT || event.windowID != SDL_GetWindowID(window)) {
        return;
    }
    const Vector2 position = PointToPixels(window, event.x, event.y);
    if (event.state == SDL_PRESSED) {
        input.Press(kMouseFinger, position);
    } else {
        input.Release(kMouseFinger, position);
    }
}

void ForwardFinger(const SDL_TouchFingerEvent& event, SDL_Window* window, InputState& input) {
    if (event.windowID != SDL_GetWindowID(window)) {
        return;
    }
    // SDL's finger numbers have 64 bits. Keeping the low 31 leaves a number that fits an int and
    // is never negative, so it cannot be taken for the mouse: 4294967301 becomes 5.
    const int finger = static_cast<int>(event.fingerId & INT_MAX);
    const Vector2 position = FractionToPixels(window, {event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        input.Press(finger, position);
    } else if (event.type == SDL_FINGERUP) {
        input.Release(finger, position);
    } else {
        input.Move(finger, position);
    }
}

// The engine's keys go by the names that SDL gives them.
void ForwardKey(const SDL_KeyboardEvent& event, InputState& input) {
    Key key{};
    // Repeats of a held key are dropped, so SetKey hears only real changes. A name that matches no
    // enumerator, such as "Left Shift" with its space, makes the lookup fail and the key is
    // ignored.
    if (event.repeat == 0 && boost::describe::enum_from_string(SDL_GetKeyName(event.keysym.sym), key)) {
        input.SetKey(key, event.state == SDL_PRESSED);
    }
}

}  // namespace

void ForwardInput(const SDL_Event& event, SDL_Window* window, InputState& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            ForwardButton(event.button, window, input);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.windowID == SDL_GetWindowID(window)) {
                input.Move(kMouseFinger, PointToPixels(window, event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.windowID == SDL_GetWindowID(window)) {
                // The precise amount keeps the fractions of a step that smooth wheels and
                // touchpads report.
                input.TurnWheel(event.wheel.preciseY, PointToPixels(window, event.wheel.mouseX, event.wheel.mouseY));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            ForwardFinger(event.tfinger, window, input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ForwardKey(event.key, input);
            break;
        default:
            break;
    }
}

}  // namespace platform
