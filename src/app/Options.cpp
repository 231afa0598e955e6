/*
 * Turns the command line and, for the default save folder, the environment into settings.
 * AddOptions ties the options to the fields, ParseCommandLine runs the parser and turns its
 * failures into one kind of error, and ReadOptions joins the two. Size text passes through
 * ParseSize and ParseSide, whose refusals surface as parse errors.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/system/System.h"

namespace app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 4096;

// The whole text must be a number: "540px" stops from_chars early and is refused, as are 63 and
// 4097 for their range.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    const bool good = error == std::errc() && end == text.end() && side >= kSmallestSide && side <= kLargestSide;
    return good ? std::optional(side) : std::nullopt;
}

glm::ivec2 ParseSize(std::string_view text) {
    // Without an "x" the width takes the whole text and the height stays empty, so "540" fails.
    // "540x960x2" splits at the first "x" and fails on "960x2".
    const std::size_t cross = text.find('x');
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    if (!width || !height) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected a size such as 540x960, with sides from {} to {}, not {}", kSmallestSide,
                                  kLargestSide, text));
    }
    return {*width, *height};
}

std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // Unset, empty and relative values all count as no folder, so the caller moves on to its next
    // choice.
    return value != nullptr && value[0] == '/' ? value : "";
}

}  // namespace

void AddOptions(CLI::App& parser, Options& options) {
    // The callbacks hold references to `options`, which must therefore outlive the parsing.
    const auto setFolder = [&](const std::string& text) { options.dataFolder = text; };
    const auto setSize = [&](const std::string& text) { options.size = ParseSize(text); };
    const auto setNetwork = [&](const std::string& text) {
        // The membership check below admits three words, so what is neither "auto" nor "on" is
        // "off".
        options.network = text == "auto" ? std::nullopt : std::optional(text == "on");
    };

    // An empty folder is refused because an empty `dataFolder` means that none was chosen.
    parser.add_option_function<std::string>("--data-dir", setFolder, "Where the save is kept")
        ->check([](const std::string& text) { return text.empty() ? "expected a folder" : ""; })
        ->option_text("DIR");
    parser.add_flag("--editor", options.editor, "Behave as in an editor: call no outside service");
    parser.add_option_function<std::string>("--size", setSize, "The size of the picture")->option_text("WxH");
    parser.add_option("--scene", options.scene, "The scene to start in")->option_text("NAME");
    parser.add_option_function<std::string>("--network", setNetwork, "Whether the network counts as reachable")
        ->check(CLI::IsMember({"auto", "on", "off"}))
        ->option_text("auto|on|off");
    parser.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
    parser.set_version_flag("--version", parser.get_name() + " " + engine::System::Version());
}

// CLI::Success is itself a ParseError, so it has to be caught first; otherwise --help would end as
// an error.
bool ParseCommandLine(CLI::App& parser, int argc, const char* const* argv) {
    try {
        parser.parse(argc, argv);
        return true;
    } catch (const CLI::Success& answer) {
        parser.exit(answer);
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
}

std::optional<Options> ReadOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Coil & Coin, an idle game of balls and springs.", "coil-and-coin");
    AddOptions(parser, options);
    return ParseCommandLine(parser, argc, argv) ? std::optional(options) : std::nullopt;
}

std::filesystem::path DefaultDataFolder() {
    // XDG_DATA_HOME=/d gives /d/coil-and-coin; failing that, HOME=/h gives
    // /h/.local/share/coil-and-coin.
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data / "coil-and-coin";
    }
    if (const auto home = FolderFromEnvironment("HOME"); !home.empty()) {
        return home / ".local/share/coil-and-coin";
    }
    throw std::runtime_error("There is no home folder to keep the save in: name a folder with --data-dir");
}

}  // namespace app
