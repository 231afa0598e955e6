/*
 * Builds the application and brings up its first scene in a fixed order: log level, settings,
 * application, scene registration, lookup, load. FirstScene can resolve a name only after
 * RegisterScenes has run, and an unknown name ends the start with an exception.
 */
#include "app/Game.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "scenes/Scenes.h"
#include "scenes/boot/BootScene.h"

using namespace engine;

namespace app {
namespace {

// The yard is a game of its own, and must not spend or overwrite what was earned with the balls.
std::filesystem::path SaveFolder(const Options& options) {
    return options.scene == "Yard" ? options.dataFolder / "yard" : options.dataFolder;
}

int FirstScene(const std::string& name) {
    // The test is whether an index was found, not whether it is nonzero: an empty name gives an
    // engaged optional holding 0, which passes.
    if (const auto index = name.empty() ? 0 : Scenes::IndexOf(name)) {
        return *index;
    }
    std::vector<std::string_view> known(Scenes::Count());
    std::ranges::generate(known, [index = 0]() mutable { return Scenes::NameOf(index++); });
    throw std::runtime_error(
        fmt::format("There is no scene named \"{}\". The scenes are: {}", name, fmt::join(known, ", ")));
}

}  // namespace

std::unique_ptr<Application> StartGame(const Options& options, const Devices& devices, std::uint32_t seed) {
    Log::SetVerbose(options.verbose);
    const ApplicationSettings settings{.dataFolder = SaveFolder(options),
                                       .editor = options.editor,
                                       .screenSize = options.size.value_or(kDefaultScreenSize),
                                       .seed = seed};
    auto application = std::make_unique<Application>(settings, devices);
    RegisterScenes();
    const int firstScene = FirstScene(options.scene);
    // Naming another scene goes past boot, so the SDK is started here, before that scene loads.
    if (firstScene != SceneIndex::kBoot) {
        StartSdkWithoutConsent();
    }
    Scenes::Load(firstScene);
    application->LoadPendingScene();
    return application;
}

}  // namespace app
