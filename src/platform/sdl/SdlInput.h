#pragma once

#include <SDL.h>

namespace engine {
class InputState;
}

namespace platform {

// Passes on a touch, a left-button or wheel event, or a key that the game knows. Pointers count only in `window`.
void ForwardInput(const SDL_Event& event, SDL_Window* window, engine::InputState& input);

}  // namespace platform
