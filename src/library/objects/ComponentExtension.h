// Copies a component from the list of members that it declares with BOOST_DESCRIBE_CLASS.
#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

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

}  // namespace detail

// Copies the properties (a getter X with a SetX) and then the fields that T itself declares, not those it inherits.
// None, with nothing changed, when the two components differ in type. Throws when T is only a base of both.
template <class T>
engine::Ref<T> GetCopyOf(engine::Component& comp, const T& other) {
    if (typeid(comp) != typeid(other)) {
        return nullptr;
    }
    if (typeid(other) != typeid(T)) {
        throw std::invalid_argument("A component can be copied only as its own type");
    }
    T& copy = static_cast<T&>(comp);
    detail::CopyProperties(copy, other);
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_any_access>>(
        [&](auto field) { copy.*field.pointer = other.*field.pointer; });
    return copy;
}

}  // namespace Tolva::Extensions::ComponentExtension
