// The lines that a script can hold. A new one is a function and a row of the table in Commands.cpp.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace playtest {

class Arguments;
class Driver;

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view effect;
    // Fails by throwing.
    void (*run)(Driver& driver, Arguments& arguments, std::ostream& output);
};

std::span<const Command> Commands();

}  // namespace playtest
