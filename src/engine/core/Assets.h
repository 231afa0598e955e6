#pragma once

#include <filesystem>

namespace engine {

// The folder assets/ beside the running program, with data/, shaders/ and fonts/ in it.
std::filesystem::path AssetFolder();

}  // namespace engine
