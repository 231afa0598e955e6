/*
 * Files type-erased values by a number for each type, in the one current store. The numbers last
 * for the process, the values only for the store. Lookups read byKey, while inCreationOrder holds
 * ownership and fixes the order of destruction.
 */
#include "engine/core/Shared.h"

#include <stdexcept>

#include <boost/core/demangle.hpp>

namespace engine {

SharedStore::SharedStore() {
    if (current != nullptr) {
        throw std::logic_error("another world is still running");
    }
    current = this;
}

SharedStore::~SharedStore() {
    // One at a time, since a value's destructor may still use those made before it.
    while (!inCreationOrder.empty()) {
        // Off the list before it dies at the end of this turn, so its destructor finds its slot
        // empty, and whatever that adds goes in a later turn.
        const Owned last = std::move(inCreationOrder.back());
        inCreationOrder.pop_back();
        byKey[last.key] = nullptr;
    }
    current = nullptr;
}

void SharedStore::Put(std::size_t key, void* value, void (*destroy)(void*)) {
    // Owned before the check, so that a refused value is still destroyed.
    Owned owned{key, {value, destroy}};
    if (current == nullptr) {
        throw std::logic_error("no world is running");
    }
    if (key >= current->byKey.size()) {
        current->byKey.resize(key + 1);
    }
    current->byKey[key] = value;
    current->inCreationOrder.push_back(std::move(owned));
}

void SharedStore::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("nothing has provided " + boost::core::demangle(type.name()));
}

std::size_t SharedStore::NextKey() {
    static std::size_t next = 0;
    return next++;
}

}  // namespace engine
