// The event bus: one instance of each event class, made on first use and kept across scene loads.
//
//     void MoneyCounter::OnEnable() { Listen(On<MoneyChanged>(), &MoneyCounter::Refresh); }  // until it is disabled
//     Raise<MoneyEarned>(amount);
#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/Shared.h"
#include "template/events/AEvent.h"

class EventHub {
public:
    template <std::derived_from<IEvent> Event>
    Event& Get() {
        std::unique_ptr<IEvent>& event = _events[typeid(Event)];
        if (!event) {
            event = std::make_unique<Event>();
        }
        return static_cast<Event&>(*event);
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<IEvent>> _events;
};

class EventManager {
public:
    template <class Event>
    static Event& Get() {
        return engine::Shared<EventHub>().Get<Event>();
    }
};

template <class Event>
Event& On() {
    return EventManager::Get<Event>();
}

template <class Event, class... Payload>
void Raise(Payload&&... payload) {
    EventManager::Get<Event>().Execute(std::forward<Payload>(payload)...);
}
