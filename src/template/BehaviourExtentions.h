#pragma once

#include "engine/core/Component.h"

namespace Tolva::Extensions::BehaviourExtentions {

// Calls the action after `delay` seconds of game time, on a later frame at the least, and again after each further
// delay until it was called `times` times. Deactivating or destroying the component's object cancels it for good.
void InvokeAction(engine::Component& component, engine::Handler<> action, float delay, int times = 1);

}  // namespace Tolva::Extensions::BehaviourExtentions

using Tolva::Extensions::BehaviourExtentions::InvokeAction;
