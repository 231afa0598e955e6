// A list of handlers, called in the order in which they were added.
// A raise calls those that were listed when it began, whatever they add or remove meanwhile, and never one whose owner
// is gone. An exception ends the raise and reaches the raiser.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Handler.h"

namespace engine {

template <class... Args>
class Signal {
public:
    // A handler that is added twice is called twice. With `during`, it is listed only until that span ends.
    void Add(Handler<Args...> handler, Lifespan::Watch during = {}) {
        DropEnded();
        Edit().push_back({std::move(handler), during});
    }

    // Removes the last equal handler, if there is one.
    void Remove(const Handler<Args...>& handler) {
        Entries& list = Edit();
        for (auto entry = list.end(); entry != list.begin();) {
            if ((--entry)->handler == handler) {
                list.erase(entry);
                return;
            }
        }
    }

    void Clear() { Edit().clear(); }
    bool IsEmpty() const { return !entries || std::all_of(entries->begin(), entries->end(), HasEnded); }

    void operator()(Args... args) {
        DropEnded();
        if (const std::shared_ptr<const Entries> listed = entries) {
            for (const Entry& entry : *listed) {
                entry.handler(args...);
            }
        }
    }

private:
    struct Entry {
        Handler<Args...> handler;
        Lifespan::Watch during;
    };
    using Entries = std::vector<Entry>;

    static bool HasEnded(const Entry& entry) {
        return !entry.handler || (entry.during != Lifespan::Watch() && !entry.during.IsAlive());
    }

    void DropEnded() {
        if (entries && std::any_of(entries->begin(), entries->end(), HasEnded)) {
            std::erase_if(Edit(), HasEnded);
        }
    }

    // The list is copied only while a raise is still reading it.
    Entries& Edit() {
        if (entries.use_count() != 1) {
            entries = std::make_shared<Entries>(entries ? *entries : Entries());
        }
        return *entries;
    }

    std::shared_ptr<Entries> entries;
};

// Compiled once, in Signal.cpp.
extern template class Signal<>;
extern template class Signal<int>;
extern template class Signal<float>;
extern template class Signal<bool>;

}  // namespace engine
