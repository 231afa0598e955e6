// A player who declines everything that pops up. It plays with real touches and knows only what is on the screen.
#pragma once

#include <ostream>
#include <string_view>

namespace playtest {

class Driver;

enum class BotKind {
    // Taps three times a second, buys whatever is affordable, and moves on when a stage opens.
    Eager,
    // Only closes pop-ups.
    Idle,
};

// Whether a control of this name dismisses its panel without taking anything.
bool IsWayOut(std::string_view name);

// For each stage that it played on, the eager bot prints one line of JSON with the pace that it met there.
void RunBot(Driver& driver, BotKind kind, double seconds, std::ostream& output);

}  // namespace playtest
