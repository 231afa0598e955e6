// The text of each simple value in the save's XML. What `ToText` writes, `FromText` reads back unchanged.
#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "engine/system/DateTime.h"

namespace Tolva::Helpers {

template <class T>
concept SimpleValue =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> || std::same_as<T, engine::DateTime>;

std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(float value);
std::string ToText(const std::string& value);
std::string ToText(const engine::DateTime& value);

template <class Enum>
requires std::is_enum_v<Enum> std::string ToText(Enum value) {
    const std::string_view name = engine::EnumName(value);
    if (name.empty()) {
        throw std::runtime_error("an enumeration holds a value that has no name");
    }
    return std::string(name);
}

std::string_view Trimmed(std::string_view text);

// Each tells whether the text was a value of that kind. Only a string keeps the white space around it.
bool FromText(std::string_view text, bool& value);
bool FromText(std::string_view text, int& value);
bool FromText(std::string_view text, float& value);
bool FromText(std::string_view text, std::string& value);
bool FromText(std::string_view text, engine::DateTime& value);

template <class Enum>
requires std::is_enum_v<Enum>
bool FromText(std::string_view text, Enum& value) {
    const std::optional<Enum> member = engine::EnumFromName<Enum>(Trimmed(text));
    value = member.value_or(Enum{});
    return member.has_value();
}

}  // namespace Tolva::Helpers
