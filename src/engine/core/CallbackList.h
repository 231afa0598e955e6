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
        bool anyStopped = false;
        for (Component* component : members) {
            if (!IsDue(*component)) {
                anyStopped = true;
                continue;
            }
            try {
                callback(*component);
            } catch (...) {
                ReportCallbackFailure(component, name);
            }
        }
        if (anyStopped || phase == Phase::Start) {
            DropStopped();
        }
    }

private:
    bool IsDue(const Component& component) const {
        return component.running && component.started != (phase == Phase::Start);
    }
    void AdmitNewcomers();

    Phase phase;
    std::uint8_t bit;
    std::string_view name;
    std::vector<Component*> members;
    std::vector<Component*> newcomers;
};

}  // namespace engine
