// The base of every event on the bus; `Payload` is what the event carries.
// Listeners are called in the order in which they were added, and never once their owner is gone. A listener that
// throws ends the call, and the exception reaches whoever raised the event.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

class IEvent {
public:
    virtual ~IEvent() = default;
};

template <class... Payload>
class AEvent : public IEvent, public engine::Signal<Payload...> {
public:
    void AddListener(engine::Handler<Payload...> handler) { this->Add(std::move(handler)); }
    void RemoveListener(const engine::Handler<Payload...>& handler) { this->Remove(handler); }
    void Execute(Payload... payload) { (*this)(payload...); }
};

// An event without a payload can also tie a handler to a scene object, its subscriber. A subscriber has at most one
// handler, and loses it for good when the event finds the object inactive or destroyed.
template <>
class AEvent<> : public IEvent, public engine::Signal<> {
public:
    void AddListener(engine::Handler<> handler, engine::Ref<engine::SceneObject> subscriber = nullptr);
    void RemoveListener(const engine::Handler<>& handler, engine::Ref<engine::SceneObject> subscriber = nullptr);
    void Execute();

private:
    struct Subscription {
        engine::Ref<engine::SceneObject> subscriber;
        engine::Handler<> handler;
    };

    std::vector<Subscription> _subscriberHandlerDictionary;
};
