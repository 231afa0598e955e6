/*
 * Both ways of adding pass through Admit, which checks the type and has the stack assign a slot;
 * they differ in how the item gets there. One places and attaches it at once, the other leaves the
 * trip to the item's mover and attaches it on landing. The two UnStackLast operations end in
 * Release, which announces the item, while UnStackAll sends no ItemUnstacked.
 */
#include "stackkit/stacks/StackController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "library/motion/MovementBehaviour.h"
#include "stackkit/stacks/StackPoint.h"
#include "stackkit/stacks/Stackable.h"

using namespace engine;

namespace Tolva::Packages {

bool StackController::Accepts(StackItemType type) const {
    return !acceptedTypes || std::ranges::count(*acceptedTypes, type) > 0;
}

void StackController::AddToStackImmediately(Stackable& item) {
    if (Admit(item)) {
        const Transform& slot = item.GetStackedPoint()->GetTransform();
        item.GetTransform().SetPosition(slot.Position());
        item.GetTransform().SetRotation(slot.Rotation());
        item.SetFollowStackPoint(true);
    }
}

void StackController::AddToStack(Stackable& item) {
    if (!Admit(item)) {
        return;
    }
    // Kept for the comparison on landing. An item that was taken off and stacked again in mid-air
    // has another slot by then, and the earlier flight must not attach it.
    const Ref<StackPoint> slot = item.GetStackedPoint();
    const Handler<> land{item, [&item, slot] {
                             // It may have been taken off again in mid-air.
                             if (slot && item.GetStackedPoint() == slot) {
                                 item.SetFollowStackPoint(true);
                             }
                         }};
    if (item.movementBehaviour) {
        item.movementBehaviour->MoveTo(slot->GetTransform(), Vector3(0), nullptr, nullptr, land);
    } else {
        // Without a mover the item is attached right away, before ItemStacked is sent.
        land();
    }
    ItemStacked(item);
}

Ref<Stackable> StackController::UnStackLast(bool followingOnly) {
    const Ref<Stackable> item = _stack->GetLastItem();
    return item && (!followingOnly || item->FollowStackPoint()) ? Release(*item) : nullptr;
}

Ref<Stackable> StackController::UnStackLastByType(Stack::Types types, bool followingOnly, int iteration) {
    const Ref<Stackable> item = _stack->GetLastItemByTypes(types, iterate ? iteration : 0);
    if (!item) {
        return nullptr;
    }
    if (followingOnly && !item->FollowStackPoint()) {
        // Each retry starts one place further below the top, so the same airborne item may be
        // found more than once before the search passes it. It ends when the lookup finds no match
        // or the offset reaches the item count.
        return iterate ? UnStackLastByType(types, true, iteration + 1) : nullptr;
    }
    return Release(*item);
}

void StackController::UnStackAll() const {
    // Walks a copy, because UnStack takes the item out of the list that the stack itself holds.
    for (const Ref<Stackable>& item : Stack::Items(_stack->GetStackedItemList())) {
        item->UnStack();
    }
}

void StackController::OnCreate() {
    if (!_stack) {
        _stack = GetComponent<Stack>();
    }
}

void StackController::OnTriggerEnter(Collider& other) {
    // A collector that heard of the same touch first may have claimed the item.
    if (const Ref<Stackable> item = other.GetComponent<Stackable>(); item && other.IsEnabled()) {
        AddToStack(*item);
    }
}

bool StackController::CheckType(const Stackable& item) const {
    const bool accepted = Accepts(item.ItemType());
    if (!accepted) {
        Log::Warning("StackController: Invalid collectable type!");
    }
    return accepted;
}

bool StackController::Admit(Stackable& item) const {
    if (!CheckType(item)) {
        return false;
    }
    if (!_stack) {
        Log::Warning("StackController: There is no stack defined!");
        return false;
    }
    // True means that the item now has a slot, which both callers rely on when they use
    // GetStackedPoint. A full stack, a duplicate or a missing layout still gives false.
    return _stack->AddItem(item);
}

Ref<Stackable> StackController::Release(Stackable& item) {
    // Comes before the signal, so that listeners receive an item that is already off the stack.
    item.UnStack();
    ItemUnstacked(item);
    return item;
}

}  // namespace Tolva::Packages
