// The running components that have one callback, dense and in calling order.
// Components may start and stop running during a pass: one that stops is skipped, one that starts joins the next pass.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"

namespace engine {

class CallbackList {
public:
    CallbackList(Phase phase, std::string_view name);

    // Ignores a component that lacks the callback.
    void Add(Component& component);
    // Must be called before any component that has stopped running is deleted.
    void DropStopped();
    bool HasNewcomers() const { return !newcomers.empty(); }

    template <class Callback>
    void Run(const Callback& callback) {
        AdmitNewcomers();
        std::size_t kept = 0;
        for (Component* member : members) {
            Component& component = *member;
            if (IsDue(component)) {
                Guard(component, name, [&] { callback(component); });
            }
            if (!Leaves(component)) {
                members[kept++] = &component;
            }
        }
        members.resize(kept);
    }

private:
    bool IsDue(const Component& component) const {
        return component.running && component.started != (phase == Phase::Start);
    }
    // Whether the component has no more business here; if so, it is marked as unlisted.
    bool Leaves(Component& component) const {
        const bool leaves = !component.running || (phase == Phase::Start && component.started);
        if (leaves) {
            component.listed &= static_cast<std::uint8_t>(~bit);
        }
        return leaves;
    }
    void AdmitNewcomers();

    Phase phase;
    std::uint8_t bit;
    std::string_view name;
    std::vector<Component*> members;
    std::vector<Component*> newcomers;
};

}  // namespace engine
