/*
 * Handlers are called from the signal; a second list remembers which subscriber brought which
 * handler. Both must change together, and Execute drops lapsed subscribers from both before it
 * calls the rest.
 */
#include "template/events/AEvent.h"

#include <algorithm>

using namespace engine;

void AEvent<>::AddListener(Handler<> handler, Ref<SceneObject> subscriber) {
    if (subscriber) {
        // Returning here keeps a subscriber's second handler out of the signal as well.
        if (std::ranges::count(_subscriberHandlerDictionary, subscriber, &Subscription::subscriber) != 0) {
            return;
        }
        _subscriberHandlerDictionary.push_back({subscriber, handler});
    }
    Add(std::move(handler));
}

void AEvent<>::RemoveListener(const Handler<>& handler, Ref<SceneObject> subscriber) {
    const auto isSubscriber = [&subscriber](const Subscription& each) { return each.subscriber == subscriber; };
    // With a subscriber, the handler is removed only if that subscriber was registered.
    if (!subscriber || std::erase_if(_subscriberHandlerDictionary, isSubscriber) != 0) {
        Remove(handler);
    }
}

void AEvent<>::Execute() {
    const auto hasLapsed = [](const Subscription& each) {
        return !each.subscriber || !each.subscriber->IsActiveInHierarchy();
    };
    // Runs before the erase, which discards the handlers needed to clean the signal.
    for (const Subscription& subscription : _subscriberHandlerDictionary) {
        if (hasLapsed(subscription)) {
            Remove(subscription.handler);
        }
    }
    std::erase_if(_subscriberHandlerDictionary, hasLapsed);
    (*this)();
}
