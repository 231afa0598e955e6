// Patterns in ECMAScript syntax.
#pragma once

namespace Tolva::Helpers::RegexHelper {

inline constexpr const char* EmptyOrWhiteSpace = R"(^\s*$)";
inline constexpr const char* URL = R"(^(https?:\/\/)?([\da-z\.-]+)\.([a-z\.]{2,6})([\/\w \.-]*)*\/?$)";
inline constexpr const char* EmailAddress = R"(^([a-z0-9_\.-]+)@([\da-z\.-]+)\.([a-z\.]{2,6})$)";
inline constexpr const char* HexCode = "^#?([a-f0-9]{6}|[a-f0-9]{3})$";
inline constexpr const char* IPAddress =
    R"(^(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$)";
inline constexpr const char* HtmlTag = R"(^<([a-z]+)([^<]+)*(?:>(.*)<\/\1>|\s+\/>)$)";
inline constexpr const char* ExtractFromBrackets = R"(\(([^)]*)\))";
inline constexpr const char* ExtractFromSquareBrackets = R"(\[([^\]]*)\])";
inline constexpr const char* ExtractFromCurlyBrackets = R"(\{([^\}]*)\})";

}  // namespace Tolva::Helpers::RegexHelper
