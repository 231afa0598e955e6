#pragma once

#include <cstdint>
#include <memory>

#include "app/Options.h"
#include "engine/Application.h"

namespace app {

// The whole game on the given devices, with its first scene loaded. `options` must name a data folder.
// Throws std::runtime_error, with one clear line, for an unusable data folder, an unknown scene or bad content.
std::unique_ptr<engine::Application> StartGame(const Options& options, const engine::Devices& devices,
                                               std::uint32_t seed);

}  // namespace app
