// An item that can be piled up. It is loose, bound to one slot, or also attached to that slot once it has arrived.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/LayerMask.h"
#include "stackkit/stacks/StackItemType.h"

namespace engine {
class Rigidbody;
}

class CollectablePhysicsController;

namespace Tolva::Packages {

class FollowBehaviour;
class MovementBehaviour;
class Stack;
class StackPoint;

class Stackable : public engine::Component, public engine::ContactListener {
public:
    StackItemType _itemType = StackItemType::None;
    // Bodies on these layers knock the item off its stack.
    engine::LayerMask BreakableLayers = 0;

    // All optional; when not set, those of the same object.
    engine::Ref<MovementBehaviour> movementBehaviour;
    engine::Ref<FollowBehaviour> followBehaviour;
    engine::Ref<CollectablePhysicsController> physicsController;

    engine::Signal<> ItemUnStacked;
    engine::Signal<> ItemStacked;

    StackItemType ItemType() const { return _itemType; }
    engine::Ref<CollectablePhysicsController> GetPhysicsController() const { return physicsController; }
    // Both none while it is loose.
    engine::Ref<StackPoint> GetStackedPoint() const { return stackedPoint; }
    engine::Ref<Stack> GetStack() const;

    // Binds the item without moving it. It first leaves the stack that it was in.
    bool StackTo(engine::Ref<StackPoint> point);
    // Also gives an item that is already loose its normal physics back.
    void UnStack();

    bool FollowStackPoint() const { return followStackPoint; }
    void SetFollowStackPoint(bool follow);

    // Through the body when there is one, and so in the next physics step.
    void GoToPosition(engine::Vector3 position) const;
    void GoToRotation(engine::Quaternion rotation) const;

    void OnCreate() override;
    void OnDestroy() override;
    void OnCollisionEnter(engine::Collider& other) override;

private:
    void LeaveSlot();

    engine::Ref<StackPoint> stackedPoint;
    bool followStackPoint = false;
    engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace Tolva::Packages
