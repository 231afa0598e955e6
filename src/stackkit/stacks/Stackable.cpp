/*
 * Binds an item to a slot and frees it again. StackTo makes the bond and listens for the slot's
 * end, and SetFollowStackPoint later attaches the item to it. UnStack undoes both, whether the
 * call comes from outside, from a collision or from the slot's PointRemoved signal.
 */
#include "stackkit/stacks/Stackable.h"

#include <utility>

#include "engine/physics/Rigidbody.h"
#include "library/motion/FollowBehaviour.h"
#include "library/motion/MovementBehaviour.h"
#include "library/objects/SceneObjectExtentions.h"
#include "stackkit/stacks/CollectablePhysicsController.h"
#include "stackkit/stacks/Stack.h"
#include "stackkit/stacks/StackPoint.h"

using namespace engine;

namespace Tolva::Packages {

Ref<Stack> Stackable::GetStack() const {
    return stackedPoint ? stackedPoint->parentStack : nullptr;
}

bool Stackable::StackTo(Ref<StackPoint> point) {
    if (!point) {
        return false;
    }
    // Leaving the old slot raises ItemUnStacked, so a move between stacks raises that signal
    // before ItemStacked.
    if (stackedPoint) {
        UnStack();
    }
    stackedPoint = point;
    point->PointRemoved.Add({this, &Stackable::UnStack});
    if (physicsController) {
        physicsController->CollectedPhysics();
    }
    ItemStacked();
    return true;
}

void Stackable::UnStack() {
    // Detach before LeaveSlot, which ends the slot whose object may be the item's parent.
    SetFollowStackPoint(false);
    LeaveSlot();
    if (physicsController) {
        physicsController->ResetPhysics();
    }
    ItemUnStacked();
}

// A follower is preferred to parenting in both directions. Switching it on for a loose item only
// sets the flag, and a later StackTo does not attach the item by itself.
void Stackable::SetFollowStackPoint(bool follow) {
    followStackPoint = follow;
    if (!follow && followBehaviour) {
        followBehaviour->UnFollow();
    } else if (!follow) {
        GetObject().SetParent(nullptr);
    } else if (stackedPoint && followBehaviour) {
        followBehaviour->Follow(stackedPoint->GetTransform(), Vector3(0), Vector3(0));
    } else if (stackedPoint) {
        GetObject().SetParent(stackedPoint->GetObject());
        GetTransform().SetLocalPosition(Vector3(0));
        GetTransform().SetLocalRotation(kNoRotation);
    }
}

void Stackable::GoToPosition(Vector3 position) const {
    if (_rigidbody) {
        _rigidbody->MovePosition(position);
    } else {
        GetTransform().SetPosition(position);
    }
}

void Stackable::GoToRotation(Quaternion rotation) const {
    if (_rigidbody) {
        _rigidbody->MoveRotation(rotation);
    } else {
        GetTransform().SetRotation(rotation);
    }
}

void Stackable::OnCreate() {
    _rigidbody = GetComponent<Rigidbody>();
    if (!movementBehaviour) {
        movementBehaviour = GetComponent<MovementBehaviour>();
    }
    if (!followBehaviour) {
        followBehaviour = GetComponent<FollowBehaviour>();
    }
    if (!physicsController) {
        physicsController = GetComponent<CollectablePhysicsController>();
    }
}

// Calls LeaveSlot and not UnStack, so an item that is being destroyed neither gets its physics
// reset nor raises ItemUnStacked.
void Stackable::OnDestroy() {
    // A stack that lives on must not be left with a hole.
    if (const Ref<Stack> stack = GetStack(); stack && !stack->GetObject().IsDoomed()) {
        LeaveSlot();
    }
}

void Stackable::OnCollisionEnter(Collider& other) {
    // A loose item is skipped, as UnStack would raise ItemUnStacked for it again.
    if (stackedPoint && Extensions::SceneObjectExtentions::IsInLayerMask(other.GetObject(), BreakableLayers)) {
        UnStack();
    }
}

void Stackable::LeaveSlot() {
    // Cleared before the slot is told, so that a nested call finds nothing left to do.
    if (const Ref<StackPoint> point = std::exchange(stackedPoint, nullptr)) {
        // The slot raises PointRemoved while it ends. Were the item still listening, UnStack would
        // run a second time inside the first.
        point->PointRemoved.Remove({this, &Stackable::UnStack});
        point->ItemUnStacked(*this);
    }
}

}  // namespace Tolva::Packages
