#include "scenes/CallbackOrder.h"

#include "engine/core/CallbackOrder.h"
#include "engine/core/Shared.h"

using namespace engine;

namespace {

void OrderCreation([[maybe_unused]] CallbackOrder& order) {}

// This is the order in which the listeners hear that loading has finished.
void OrderEnabling([[maybe_unused]] CallbackOrder& order) {}

void OrderStarts([[maybe_unused]] CallbackOrder& order) {}

void OrderFrames([[maybe_unused]] CallbackOrder& order) {}

}  // namespace

void SetCallbackOrder() {
    auto& order = Shared<CallbackOrder>();
    OrderCreation(order);
    OrderEnabling(order);
    OrderStarts(order);
    OrderFrames(order);
}
