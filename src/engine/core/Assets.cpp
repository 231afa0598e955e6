/*
 * Finds the assets through Linux's /proc/self/exe, whatever the working directory is.
 */
#include "engine/core/Assets.h"

namespace engine {

std::filesystem::path AssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace engine
