/*
 * Makes a uniquely named folder on construction and removes it on destruction.
 */
#include "engine/system/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {

TemporaryFolder::TemporaryFolder() {
    // A mutable string, because mkdtemp writes the unique name over the X's in place.
    std::string name = std::filesystem::temp_directory_path() / "coil-and-coin-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
