#pragma once

#include "app/Options.h"

namespace app {

// Plays the game in a window until the player closes it or a signal asks for the end; the game has saved by then.
// Throws std::runtime_error, with one clear line, when the game cannot start, go on or save.
void PlayInWindow(Options options);

}  // namespace app
