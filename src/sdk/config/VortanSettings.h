#pragma once

#include <string>

namespace ZeloGames::VortanSdkManager::Settings {

// What the publisher's own tooling keeps for a game. The game itself has no use for it.
struct VortanSettings {
    std::string SdkKey;
};

}  // namespace ZeloGames::VortanSdkManager::Settings
