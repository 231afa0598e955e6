// The options that the game and its tools have in common.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace CLI {
class App;
}

namespace app {

struct Options {
    // Empty leaves the choice to the program.
    std::filesystem::path dataFolder;
    bool editor = false;
    std::optional<glm::ivec2> size;
    // Empty starts at the boot scene.
    std::string scene;
    // With no value, the machine's interfaces decide.
    std::optional<bool> network;
    bool verbose = false;
};

// Parsing then writes to `options`, and leaves alone what the command line does not mention.
void AddOptions(CLI::App& parser, Options& options);

// False when --help or --version has been answered and there is nothing more to do.
// Throws std::runtime_error, with one clear line, for a bad option.
bool ParseCommandLine(CLI::App& parser, int argc, const char* const* argv);

// The game's own command line; none after --help or --version.
std::optional<Options> ReadOptions(int argc, const char* const* argv);

// The game's folder below the user's XDG data folder. Throws std::runtime_error when there is no home to find it in.
std::filesystem::path DefaultDataFolder();

}  // namespace app
