// Copies a component from the list of members that it declares with BOOST_DESCRIBE_CLASS.
#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/core/Component.h"

namespace Tolva::Extensions::ComponentExtension {
namespace detail {

template <class Setter, class Getter>
constexpr bool IsProperty() {
    constexpr std::string_view setter = Setter::name;
    return setter.starts_with("Set") && setter.substr(3) == Getter::name;
}

template <class T>
void CopyProperties(T& copy, const T& original) {
    using namespace boost::describe;
    using Functions = describe_members<T, mod_any_access | mod_function>;
    using Pairs = boost::mp11::mp_product<std::pair, Functions, Functions>;
    boost::mp11::mp_for_each<Pairs>([&]<class Setter, class Getter>(std::pair<Setter, Getter>) {
        if constexpr (IsProperty<Setter, Getter>()) {
            try {
                (copy.*Setter::pointer)((original.*Getter::pointer)());
            } catch (const std::exception&) {
                // A property that refuses its value must not keep the others from being copied.
                return;
            }
        }
    });
}

// The properties and then the fields that T itself declares, not those it inherits.
template <class T>
void CopyDeclared(T& copy, const T& original) {
    CopyProperties(copy, original);
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_any_access>>(
        [&](auto field) { copy.*field.pointer = original.*field.pointer; });
}

using Copier = void (*)(engine::Component& copy, const engine::Component& original);

inline std::unordered_map<std::type_index, Copier>& Copiers() {
    static std::unordered_map<std::type_index, Copier> copiers;
    return copiers;
}

}  // namespace detail

// Lets GetCopyOf copy a T that it is handed as one of T's bases, whose type says nothing of T's members.
template <class T>
void RegisterCopy() {
    detail::Copiers()[typeid(T)] = [](engine::Component& copy, const engine::Component& original) {
        detail::CopyDeclared(static_cast<T&>(copy), static_cast<const T&>(original));
    };
}

// Copies the properties (a getter X with a SetX) and then the fields that the components' own type declares, not those
// it inherits. None, with nothing changed, when the two components differ in type. When T is only a base of that
// type, the type has to have been registered; otherwise this throws.
template <class T>
engine::Ref<T> GetCopyOf(engine::Component& comp, const T& other) {
    if (typeid(comp) != typeid(other)) {
        return nullptr;
    }
    T& copy = dynamic_cast<T&>(comp);
    if constexpr (boost::describe::has_describe_members<T>::value) {
        if (typeid(other) == typeid(T)) {
            detail::CopyDeclared(copy, other);
            return copy;
        }
    }
    const auto copier = detail::Copiers().find(typeid(other));
    if (copier == detail::Copiers().end()) {
        throw std::invalid_argument(
            "A component handed over as one of its bases can be copied only once its type is registered");
    }
    copier->second(comp, other);
    return copy;
}

}  // namespace Tolva::Extensions::ComponentExtension
