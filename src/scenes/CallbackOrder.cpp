#include "scenes/CallbackOrder.h"

#include "engine/core/CallbackOrder.h"
#include "engine/core/Shared.h"
#include "template/GameManager.h"

using namespace engine;

namespace {

void OrderCreation(CallbackOrder& order) {
    // Everything else may reach for a manager as soon as it is created.
    order.Create<Tolva::AnySingleton>(-20);
}

// This is the order in which the listeners hear that loading has finished.
void OrderEnabling([[maybe_unused]] CallbackOrder& order) {}

void OrderStarts(CallbackOrder& order) {
    // It reads the save, which the other starts count on.
    order.Start<GameManager>(-10);
}

void OrderFrames([[maybe_unused]] CallbackOrder& order) {}

}  // namespace

void SetCallbackOrder() {
    auto& order = Shared<CallbackOrder>();
    OrderCreation(order);
    OrderEnabling(order);
    OrderStarts(order);
    OrderFrames(order);
}
