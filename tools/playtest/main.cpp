/*
 * Plays the script that the command line names, or standard input, and turns an exception into an
 * error line and a failing exit code.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "playtest/Script.h"

namespace {

void Play(const playtest::CommandLine& line) {
    if (line.script.empty() || line.script == "-") {
        playtest::PlayScript(line.settings, std::cin, std::cout);
        return;
    }
    std::ifstream file(line.script);
    // On some platforms a directory opens without an error and would then pass for an empty
    // script.
    if (!file || std::filesystem::is_directory(line.script)) {
        throw std::runtime_error("Cannot read the script " + line.script.string());
    }
    playtest::PlayScript(line.settings, file, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto line = playtest::ReadCommandLine(argc, argv)) {
            Play(*line);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
