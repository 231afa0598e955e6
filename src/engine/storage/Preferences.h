// The application's preference store, as the game sees it. Changes reach the disk with the next flush.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    // Whether the values are now on disk. A failure is logged, and the next flush tries again.
    static bool Flush();
};

}  // namespace engine
