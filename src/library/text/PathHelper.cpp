#include "library/text/PathHelper.h"

#include <boost/algorithm/string/replace.hpp>

#include "library/text/StringExtensions.h"

namespace fs = std::filesystem;
using namespace std::string_view_literals;

namespace Tolva::Helpers::PathHelper {
namespace {

constexpr std::string_view kIllegalInFolders = "\0"sv;
constexpr std::string_view kIllegalInFileNames = "\0/"sv;

std::string Clean(std::string_view part, std::string_view illegal, std::string_view replaceWith) {
    std::string cleaned;
    for (const char& character : part) {
        cleaned += illegal.find(character) == std::string_view::npos ? std::string_view(&character, 1) : replaceWith;
    }
    if (!Extensions::StringExtensions::IsWhiteSpace(replaceWith)) {
        boost::replace_all(cleaned, std::string(replaceWith).append(replaceWith), replaceWith);
    }
    return cleaned;
}

}  // namespace

fs::path GetFullPathWithNewFileName(const fs::path& fullPath, std::string_view newFileName) {
    return (fullPath.parent_path() / newFileName).concat(fullPath.extension().native());
}

fs::path GetFullPathWithoutExtension(const fs::path& path) {
    return path.parent_path() / path.stem();
}

bool PathIsDirectory(const fs::path& absolutePath) {
    return fs::is_directory(absolutePath);
}

bool Compare(const fs::path& pathA, const fs::path& pathB) {
    return fs::absolute(pathA).lexically_normal() == fs::absolute(pathB).lexically_normal();
}

std::string ReplaceIllegalCharacters(std::string_view toCleanPath, std::string_view replaceWith) {
    const std::size_t separator = toCleanPath.rfind('\\');
    const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
    return Clean(toCleanPath.substr(0, nameStart), kIllegalInFolders, replaceWith) +
           Clean(toCleanPath.substr(nameStart), kIllegalInFileNames, replaceWith);
}

}  // namespace Tolva::Helpers::PathHelper
