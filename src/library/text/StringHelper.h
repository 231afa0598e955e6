/*
 * Forwards to the string extensions; the caller gets a new string and `text` stays untouched.
 */
#pragma once

#include <string>
#include <string_view>

#include "library/text/StringExtensions.h"

namespace Tolva::Helpers::StringHelper {

inline std::string UppercaseFirst(std::string_view text) {
    return Extensions::StringExtensions::UppercaseFirstCharacter(text);
}

}  // namespace Tolva::Helpers::StringHelper
