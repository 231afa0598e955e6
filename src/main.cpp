/*
 * Plays the game in a window if reading the options yields any, and turns an escaping standard
 * exception into a message and a failure code.
 */
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "app/MainLoop.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    try {
        if (const auto options = app::ReadOptions(argc, argv)) {
            app::PlayInWindow(*options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "coil-and-coin: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
