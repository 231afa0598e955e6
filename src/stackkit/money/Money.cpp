/*
 * Lets one claimant take a piece of money, frees it from whatever holds it, and reports its
 * arrival.
 */
#include "stackkit/money/Money.h"

#include <utility>

#include "library/motion/MovementBehaviour.h"
#include "stackkit/production/ProductionLineController.h"
#include "stackkit/stacks/CollectablePhysicsController.h"

using namespace engine;

bool Money::Claim(Transform& target, Vector3 offset, Handler<> onArrival) {
    // The flag is set before the steps below, so a second claim made while they run is refused.
    if (std::exchange(claimed, true)) {
        return false;
    }
    ProductionLineController::Disembark(*this);
    if (physicsController) {
        physicsController->DisablePhysics();
    }
    if (movementBehaviour) {
        movementBehaviour->MoveTo(target, offset, nullptr, nullptr, std::move(onArrival));
    } else {
        // Here the handler runs before Claim returns.
        onArrival();
    }
    return true;
}
