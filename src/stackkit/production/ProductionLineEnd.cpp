/*
 * Frees an arriving stackable from its riding stack or line before offering it to the end stack.
 * Without an end stack, the item is left riding.
 */
#include "stackkit/production/ProductionLineEnd.h"

#include "engine/physics/Collider.h"
#include "stackkit/production/ProductionLineController.h"
#include "stackkit/stacks/StackController.h"
#include "stackkit/stacks/Stackable.h"

using namespace engine;
using namespace Tolva::Packages;

void ProductionLineEnd::OnTriggerEnter(Collider& other) {
    if (const Ref<Stackable> item = other.GetComponent<Stackable>(); item && EndStack) {
        ProductionLineController::Disembark(*item);
        EndStack->AddToStack(*item);
    }
}
