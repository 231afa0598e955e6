// A player who does anything at all: taps, drags, keys, two fingers at once, a lost network, a slow frame, restarts and
// crashes with the clock moved either way, and spells of eager buying in between. Its choices come from a generator of
// its own, so the same seed gives the same play, and a shorter run is the beginning of a longer one.
#pragma once

#include <ostream>

namespace playtest {

class Driver;

// Prints one line of JSON with what it reached. At the first fault that the `Inspector` finds, or in a dead end, it
// throws std::runtime_error with the fault and its last moves.
void RunMonkey(Driver& driver, double seconds, std::ostream& output);

}  // namespace playtest
