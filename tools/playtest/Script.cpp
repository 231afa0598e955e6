/*
 * Feeds a text script to a `Driver`, one line at a time. `PlayScript` settles the options, builds
 * the driver, plays and quits, while `RunLines` plays on a driver that the caller already has.
 * Both read the first line ahead and hand it to `RunFrom`, which counts lines for its errors.
 */
#include "playtest/Script.h"

#include <istream>
#include <ostream>

#include <fmt/format.h>

#include "playtest/Arguments.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"

namespace playtest {
namespace {

constexpr std::string_view kOptionsLine = "# options:";

void RunCommand(Driver& driver, std::string_view line, std::ostream& output) {
    Arguments arguments(line);
    // An empty line gets the name "#", so it leaves by the same way as a comment.
    const std::string_view name = arguments.IsEmpty() ? "#" : arguments.Word();
    if (name.starts_with('#')) {
        return;
    }
    const auto command = std::ranges::find(Commands(), name, &Command::name);
    if (command == Commands().end()) {
        throw std::runtime_error("there is no such command (see --help)");
    }
    // The command takes its own arguments from `arguments`, so leftovers can be looked for only
    // after it has run.
    command->run(driver, arguments, output);
    arguments.ExpectEnd();
    output.flush();
}

// `line` is the script's first line, which has already been read.
void RunFrom(Driver& driver, std::string line, std::istream& script, std::ostream& output) {
    int number = 1;
    try {
        RunCommand(driver, line, output);
        while (std::getline(script, line)) {
            ++number;
            RunCommand(driver, line, output);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
}

std::string FirstLine(std::istream& script) {
    std::string line;
    std::getline(script, line);
    return line;
}

}  // namespace

void RunLines(Driver& driver, std::istream& script, std::ostream& output) {
    RunFrom(driver, FirstLine(script), script, output);
}

void PlayScript(Settings settings, std::istream& script, std::ostream& output) {
    const std::string first = FirstLine(script);
    if (first.starts_with(kOptionsLine)) {
        ApplyOptions(first.substr(kOptionsLine.size()), settings);
    }
    Driver driver(std::move(settings));
    // An options line is played too: its # makes it a comment, and the line numbers stay true.
    RunFrom(driver, first, script, output);
    // Quitting comes before the count, so callbacks that throw on the way out are counted too.
    driver.Quit();
    if (driver.CallbackFailures() > 0) {
        throw std::runtime_error(fmt::format("callbacks threw {} times", driver.CallbackFailures()));
    }
}

}  // namespace playtest
