/*
 * Keeps one slot in the chain of a stack. PointSettings gives it its place and links, Follow then
 * makes it a child of the stack or lets it trail, and FixChain takes it out while the slots above
 * move down. A slot ends through Vacate, reached from its own item by ItemUnStacked or from the
 * slot below by UnStackNext.
 */
#include "stackkit/stacks/StackPoint.h"

#include <utility>

#include "library/motion/FollowBehaviour.h"
#include "stackkit/stacks/Stack.h"

using namespace engine;

namespace Tolva::Packages {

void StackPoint::PointSettings(Stack& stack, glm::ivec3 coordinate, Vector3 position, Ref<StackPoint> previous,
                               Ref<StackPoint> next) {
    parentStack = stack;
    Coordinate = coordinate;
    StackPosition = position;
    previousPoint = previous;
    nextPoint = next;
}

void StackPoint::ResetPosition() const {
    GetTransform().SetPosition(parentStack->GetTransform().Position() + StackPosition);
}

void StackPoint::Follow() {
    FollowAt(Coordinate.y, previousPoint);
}

void StackPoint::BeStackChild() const {
    if (followBehaviour) {
        followBehaviour->UnFollow();
    }
    GetObject().SetParent(parentStack->GetObject());
    GetTransform().SetLocalRotation(kNoRotation);
    GetTransform().SetLocalPosition(StackPosition);
}

void StackPoint::ItemUnStacked(Stackable& item) {
    if (parentStack) {
        parentStack->RemoveItem(item);
    }
    Vacate();
}

void StackPoint::UnStackNext() const {
    if (nextPoint) {
        nextPoint->Vacate();
    }
}

// Recurses to the top before it empties anything. With A, B and C from the bottom up, a call on A
// empties C, then B, and A keeps its item.
void StackPoint::BreakChain() {
    if (nextPoint) {
        nextPoint->BreakChain();
        UnStackNext();
    }
}

void StackPoint::FixPointLink() const {
    if (nextPoint) {
        nextPoint->previousPoint = previousPoint;
    }
    if (previousPoint) {
        previousPoint->nextPoint = nextPoint;
    }
}

// The recursion runs first, so that a slot hands on its place before it gets a new one. If the
// slot at 0 goes, the one at 2 takes 1, and then the one at 1 takes 0.
void StackPoint::TransferCoordinate() const {
    if (nextPoint) {
        nextPoint->TransferCoordinate();
        nextPoint->Coordinate = Coordinate;
        nextPoint->StackPosition = StackPosition;
        nextPoint->Follow();
    }
}

// The links come first, because Follow on the moved slots reads their new previousPoint. This
// slot's own links are needed by both steps, so they are cleared last.
void StackPoint::FixChain() {
    FixPointLink();
    TransferCoordinate();
    previousPoint = nextPoint = nullptr;
}

void StackPoint::FollowAt(int layer, Ref<StackPoint> below) const {
    const bool trailsBase = followTarget == FollowTarget::Base;
    if (!followBehaviour || layer <= 0 || !(trailsBase ? previousPoint : below)) {
        BeStackChild();
        return;
    }
    // It may have been in the first layer until now.
    GetObject().SetParent(nullptr);
    if (trailsBase) {
        // With a FollowSpeed of 6, layer 1 follows at 6 and layer 3 at 2, so higher layers lag
        // further behind.
        followBehaviour->speed = FollowSpeed / static_cast<float>(layer);
        followBehaviour->Follow(parentStack->GetTransform(), StackPosition, Vector3(0));
    } else {
        followBehaviour->Follow(below->GetTransform(), kUp * parentStack->spacing.y, Vector3(0));
    }
}

void StackPoint::Vacate() {
    // An item that hears the signal leaves, and that leads back here.
    if (!std::exchange(vacated, true)) {
        PointRemoved();
        Destroy(GetObject());
    }
}

}  // namespace Tolva::Packages
