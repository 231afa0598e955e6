// Scripts: one command to a line; empty lines and those that begin with # are skipped.
// A line that fails throws std::runtime_error with its number, its text and the reason.
#pragma once

#include <iosfwd>

#include "playtest/Settings.h"

namespace playtest {

class Driver;

void RunLines(Driver& driver, std::istream& script, std::ostream& output);

// Starts a game, with the options of a first line "# options: ..." on top of `settings`, runs the script and quits as
// a player would. Also throws when a callback threw on the way.
void PlayScript(Settings settings, std::istream& script, std::ostream& output);

}  // namespace playtest
