/*
 * Names an object by its dynamic type, in readable form.
 */
#include "engine/core/Object.h"

#include <boost/core/demangle.hpp>

namespace engine {

std::string Object::Describe() const {
    return boost::core::demangle(typeid(*this).name());
}

}  // namespace engine
