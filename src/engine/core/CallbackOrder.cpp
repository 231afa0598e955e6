/*
 * Works out the ranks of a component's exact type on first request, by testing that instance
 * against the entries, and remembers them.
 */
#include "engine/core/CallbackOrder.h"

namespace engine {

Ranks CallbackOrder::RanksOf(const Component& component) {
    const auto [found, isNew] = known.try_emplace(typeid(component));
    if (isNew) {
        for (const Entry& entry : entries) {
            if (entry.covers(component)) {
                found->second.*entry.callback = entry.rank;
            }
        }
    }
    return found->second;
}

}  // namespace engine
