/*
 * Runs a delayed action as a routine of the given component. The wait comes before each call, so a
 * delay of 2 and 3 times give calls after about 2, 4 and 6 seconds, and 0 times give none.
 */
#include "template/BehaviourExtentions.h"

using namespace engine;

namespace Tolva::Extensions::BehaviourExtentions {
namespace {

// The action is taken by value, because the routine outlives the call that started it.
Routine Repeat(Handler<> action, float delay, int times) {
    for (; times > 0; --times) {
        co_await WaitForSeconds(delay);
        action();
    }
}

}  // namespace

void InvokeAction(Component& component, Handler<> action, float delay, int times) {
    component.StartRoutine(Repeat(std::move(action), delay, times));
}

}  // namespace Tolva::Extensions::BehaviourExtentions
