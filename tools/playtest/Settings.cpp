/*
 * Turns a command line, or the options line of a script, into `Settings`. Both go through
 * `AddOptions`, so they share one set of options, and the parser writes straight into the struct.
 * The help ends with a list made from `Commands()`.
 */
#include "playtest/Settings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "playtest/Commands.h"

namespace playtest {
namespace {

void AddOptions(CLI::App& parser, Settings& settings) {
    app::AddOptions(parser, settings.game);
    parser.add_option("--fps", settings.fps, "Frames to a second of play (60)")
        ->check(CLI::Range(3, 1000))
        ->option_text("N");
    parser.add_option("--seed", settings.seed, "The seed of the random numbers (1)")->option_text("N");
}

std::string ScriptHelp() {
    std::string help =
        "A script has one of these to a line. # begins a comment line, and a first line of\n"
        "\"# options: ...\" adds options. Fractions count from the screen's top left corner.\n";
    for (const Command& command : Commands()) {
        // Name and arguments are joined first and then padded as one to 28 columns, so the effects
        // line up.
        help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.effect);
    }
    return help;
}

}  // namespace

std::optional<CommandLine> ReadCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    CLI::App parser("Plays Coil & Coin from a script, with no window and as fast as it can.", "playtest");
    AddOptions(parser, line.settings);
    parser.add_option("script", line.script, "The script; standard input when left out or -")->option_text("FILE");
    parser.footer(ScriptHelp());
    // The parser fills `line` through references, so it is copied out only after parsing.
    return app::ParseCommandLine(parser, argc, argv) ? std::optional(line) : std::nullopt;
}

void ApplyOptions(const std::string& options, Settings& settings) {
    // This parser has no "script" option, so an options line cannot name another script.
    CLI::App parser;
    AddOptions(parser, settings);
    parser.parse(options);
}

}  // namespace playtest
