#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Options.h"

namespace playtest {

struct Settings {
    // With no data folder the game gets a new, temporary one. The network is on unless it is set off.
    app::Options game;
    int fps = 60;
    std::uint32_t seed = 1;
};

struct CommandLine {
    Settings settings;
    // Empty for standard input.
    std::filesystem::path script;
};

// None after --help or --version. Both of these throw std::runtime_error, with one clear line, for a bad option.
std::optional<CommandLine> ReadCommandLine(int argc, const char* const* argv);
// Changes only what `options`, such as "--editor --fps 30", mentions.
void ApplyOptions(const std::string& options, Settings& settings);

}  // namespace playtest
