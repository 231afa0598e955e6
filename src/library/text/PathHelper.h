#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tolva::Helpers::PathHelper {

// Keeps the folder and the extension.
std::filesystem::path GetFullPathWithNewFileName(const std::filesystem::path& fullPath, std::string_view newFileName);
std::filesystem::path GetFullPathWithoutExtension(const std::filesystem::path& path);
bool PathIsDirectory(const std::filesystem::path& absolutePath);
// Compares the absolute forms as text; links are not followed.
bool Compare(const std::filesystem::path& pathA, const std::filesystem::path& pathB);
// Everything after the last backslash is the file's name, in which a slash is illegal too. A doubled replacement is
// written once.
std::string ReplaceIllegalCharacters(std::string_view toCleanPath, std::string_view replaceWith = "_");

}  // namespace Tolva::Helpers::PathHelper
