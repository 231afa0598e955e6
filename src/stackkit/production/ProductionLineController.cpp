/*
 * Puts objects on the line by giving them a spline follower, and takes them off by removing it. An
 * enabled follower is thus the mark of a rider, whether it is a single item or a whole stack.
 */
#include "stackkit/production/ProductionLineController.h"

#include "engine/splines/Spline.h"
#include "engine/splines/SplineFollower.h"
#include "stackkit/stacks/Stack.h"
#include "stackkit/stacks/Stackable.h"

using namespace engine;
using namespace Tolva::Packages;

void ProductionLineController::GetObjectOnLine(SceneObject& obj) const {
    Ref<SplineFollower> follower = obj.GetComponent<SplineFollower>();
    // One that was taken off a line in this frame is about to be destroyed.
    if (!follower || !follower->IsEnabled()) {
        follower = obj.AddComponent<SplineFollower>();
    }
    follower->rotationOffset = {0, 0, kRiderRoll};
    follower->followSpeed = lineSpeed;
    follower->spline = spline;
    follower->follow = true;
}

void ProductionLineController::RemoveObjectFromLine(const SceneObject& obj) {
    if (const Ref<SplineFollower> follower = obj.GetComponent<SplineFollower>()) {
        // Disabled at once because the destruction may take effect later; until then, the flag
        // tells a removed follower from a live one.
        follower->SetEnabled(false);
        Destroy(follower);
    }
}

void ProductionLineController::Disembark(Stackable& item) {
    // The stack is fetched before the release, since its count is read after the item has left.
    if (const Ref<Stack> stack = item.GetStack()) {
        item.UnStack();
        // A riding stack of two goes on with one item after the first call, and is destroyed when
        // the second brings it to 0.
        if (stack->ItemCount() == 0 && stack->GetComponent<SplineFollower>()) {
            Destroy(stack->GetObject());
        }
    }
    RemoveObjectFromLine(item.GetObject());
}

void ProductionLineController::OnCreate() {
    if (!spline) {
        spline = GetComponent<Spline>();
    }
}
