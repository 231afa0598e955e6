// The slot of one item. The first layer rides on the stack as its children; with a follower, the upper layers trail
// behind it. The slots of a stack form a chain from the bottom up, which closes over a slot that is emptied.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace Tolva::Packages {

class FollowBehaviour;
class Stack;
class Stackable;

class StackPoint : public engine::Component {
public:
    enum class FollowTarget { Previous, Base };
    enum class BreakingType { DoNothing, FixChain, BreakChain };

    engine::Ref<Stack> parentStack;
    // Optional.
    engine::Ref<FollowBehaviour> followBehaviour;
    FollowTarget followTarget = FollowTarget::Previous;
    // For a scene's own bindings to go by; the slot does not act on them.
    BreakingType breakingType = BreakingType::DoNothing;
    float fixingDelay = 0;
    engine::Ref<StackPoint> previousPoint;
    engine::Ref<StackPoint> nextPoint;
    // Along the stack's axes in the order in which they fill.
    glm::ivec3 Coordinate{0};
    // In the stack's own space.
    engine::Vector3 StackPosition{0};
    // Raised once, when the slot is emptied.
    engine::Signal<> PointRemoved;
    // Behind the base, a slot follows at this speed divided by its layer.
    float FollowSpeed = 1;

    void PointSettings(Stack& stack, glm::ivec3 coordinate, engine::Vector3 position, engine::Ref<StackPoint> previous,
                       engine::Ref<StackPoint> next);
    void ResetPosition() const;
    virtual void Follow();
    void BeStackChild() const;

    // Takes the item out of the stack, and ends the slot.
    void ItemUnStacked(Stackable& item);
    void UnStackNext() const;
    // Releases every item above this slot, the topmost first.
    void BreakChain();
    // Joins the slots on either side of this one.
    void FixPointLink() const;
    // Each slot above takes the place of the one below it.
    void TransferCoordinate() const;
    // Both of those, after which this slot is no part of the chain.
    void FixChain();

protected:
    void FollowAt(int layer, engine::Ref<StackPoint> below) const;

private:
    void Vacate();

    bool vacated = false;
};

}  // namespace Tolva::Packages

// For a stack two items across whose third axis is the height.
class StackPoint_Z : public Tolva::Packages::StackPoint {
public:
    void Follow() override { FollowAt(Coordinate.z, previousPoint ? previousPoint->previousPoint : nullptr); }
};
