#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Zelo::Vortan::Runtime::Core {

// The first alternative is a value that is absent.
using EventValue = std::variant<std::monostate, std::string, std::int32_t, float, std::int64_t, double, bool>;
// The named values of an analytics event, in the order in which they are sent.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

// Such as "{level: 3, hard: True}".
std::string ToText(const EventParameters& parameters);

constexpr const char* ToText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace Zelo::Vortan::Runtime::Core
