// The names of the members of an enumeration that is declared with BOOST_DESCRIBE_ENUM or BOOST_DEFINE_ENUM_CLASS.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

namespace engine {

template <class Enum>
struct EnumMember {
    Enum value;
    std::string_view name;
};

// In the order of their declaration.
template <class Enum>
inline constexpr auto kEnumMembers = []<template <class...> class List, class... Members>(List<Members...>) {
    return std::array{EnumMember<Enum>{Members::value, Members::name}...};
}(boost::describe::describe_enumerators<Enum>());

// Empty for a value that no member has.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& member : kEnumMembers<Enum>) {
        if (member.value == value) {
            return member.name;
        }
    }
    return {};
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (const auto& member : kEnumMembers<Enum>) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
