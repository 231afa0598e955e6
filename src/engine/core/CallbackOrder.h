// The order of callbacks between component types. A lower rank goes first, an unlisted type has rank 0, and equal ranks
// go in the order in which the components were added. An entry covers derived types too; of two entries that cover a
// type, the later holds. Fill it before the first scene loads.
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class CallbackOrder {
public:
    template <class... Types>
    void Create(int rank) {
        Add<Types...>(&Ranks::create, rank);
    }
    // Listeners subscribe when enabled, so this is also the order in which they hear an event.
    template <class... Types>
    void Enable(int rank) {
        Add<Types...>(&Ranks::enable, rank);
    }
    template <class... Types>
    void Start(int rank) {
        Add<Types...>(&Ranks::start, rank);
    }
    // Physics-step, per-frame, late and focus callbacks.
    template <class... Types>
    void Frame(int rank) {
        Add<Types...>(&Ranks::frame, rank);
    }

    Ranks RanksOf(const Component& component);

private:
    struct Entry {
        bool (*covers)(const Component&);
        int Ranks::*callback;
        int rank;
    };

    template <class... Types>
    void Add(int Ranks::*callback, int rank) {
        const auto covers = [](const Component& component) {
            return ((dynamic_cast<const Types*>(&component) != nullptr) || ...);
        };
        entries.push_back({covers, callback, rank});
        known.clear();
    }

    std::vector<Entry> entries;
    std::unordered_map<std::type_index, Ranks> known;
};

}  // namespace engine
