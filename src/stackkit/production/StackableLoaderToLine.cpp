/*
 * Counts the time since the last item left and, once the interval has passed, takes the top item
 * off the stack and sends it to the start of the spline. The item joins the line only on arriving
 * there.
 */
#include "stackkit/production/StackableLoaderToLine.h"

#include "engine/core/Time.h"
#include "engine/splines/Spline.h"
#include "library/motion/MovementBehaviour.h"
#include "stackkit/production/ProductionLineController.h"
#include "stackkit/stacks/CollectablePhysicsController.h"
#include "stackkit/stacks/StackController.h"
#include "stackkit/stacks/Stackable.h"

using namespace engine;

void StackableLoaderToLine::UnloadStackable() {
    // The time must exceed the interval, not just equal it. It keeps growing while the stack is
    // empty, so an item added after a long pause need not wait.
    if (!StackableStack || StackableStack->GetStack()->ItemCount() == 0 || lastUnload <= UnloadingInterval) {
        return;
    }
    Tolva::Packages::Stackable& item = *StackableStack->UnStackLast(false);
    const Vector3 start = ProductionLine->GetSpline()->PointPosition(0);
    if (item.physicsController) {
        item.physicsController->CollectedPhysics();
    }
    // Boarding is left to the end of the move, so the follower and the mover do not both steer the
    // item.
    const Handler<> board{ProductionLine, [line = ProductionLine, &item] { line->GetObjectOnLine(item.GetObject()); }};
    if (item.movementBehaviour) {
        item.movementBehaviour->MoveTo(start, Vector3(0), nullptr, nullptr, board);
    } else {
        // Without a mover, the item is placed at the start and boards within this call.
        item.GetTransform().SetPosition(start);
        board();
    }
    lastUnload = 0;
}

void StackableLoaderToLine::OnUpdate() {
    lastUnload += Time::Delta();
    UnloadStackable();
}
