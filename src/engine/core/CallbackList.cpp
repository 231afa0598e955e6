/*
 * Keeps components sorted for one callback. Add only queues a newcomer, and AdmitNewcomers sorts
 * it in when the next pass begins, so the members do not shift during a pass. A bit in the
 * component's `listed` stops it from entering twice.
 */
#include "engine/core/CallbackList.h"

namespace engine {

CallbackList::CallbackList(Phase phase, std::string_view name)
    : phase(phase), bit(static_cast<std::uint8_t>(1U << static_cast<unsigned>(phase))), name(name) {}

void CallbackList::Add(Component& component) {
    if ((component.phases & bit) != 0 && (component.listed & bit) == 0) {
        component.listed |= bit;
        newcomers.push_back(&component);
    }
}

void CallbackList::DropStopped() {
    // Leaves also clears the bit, so a component that runs again can be added again.
    const auto drop = [this](Component* component) { return Leaves(*component); };
    std::erase_if(members, drop);
    std::erase_if(newcomers, drop);
}

void CallbackList::AdmitNewcomers() {
    // Equal ranks go by serial.
    const auto place = [this](const Component* component) {
        return std::pair(phase == Phase::Start ? component->ranks.start : component->ranks.frame, component->serial);
    };
    for (Component* component : newcomers) {
        members.insert(std::ranges::upper_bound(members, place(component), {}, place), component);
    }
    newcomers.clear();
}

}  // namespace engine
