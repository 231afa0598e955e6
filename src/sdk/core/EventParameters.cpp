/*
 * Renders event parameters as one line of text, visiting each variant value by its type.
 */
#include "sdk/core/EventParameters.h"

#include <fmt/format.h>

namespace Zelo::Vortan::Runtime::Core {

std::string ToText(const EventParameters& parameters) {
    const auto valueText = []<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
            // An absent value keeps its name, as in "{level: }".
            return {};
        } else if constexpr (std::is_same_v<T, bool>) {
            // Left to fmt, a flag would come out as "true" instead of "True".
            return ToText(value);
        } else {
            return fmt::to_string(value);
        }
    };
    std::string text;
    for (const auto& [name, value] : parameters) {
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", name, std::visit(valueText, value));
    }
    return '{' + text + '}';
}

}  // namespace Zelo::Vortan::Runtime::Core
