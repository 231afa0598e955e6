// The way into and out of one stack. It also picks up any item that enters a trigger on its own object.
// An item that is refused stays where it is.
#pragma once

#include "engine/physics/ContactListener.h"
#include "stackkit/stacks/Stack.h"

namespace Tolva::Packages {

class StackController : public engine::Component, public engine::ContactListener {
public:
    // Without a list every type is taken; with an empty one, none.
    std::optional<std::vector<StackItemType>> acceptedTypes;
    // Whether taking by type looks past items that are still on their way in.
    bool iterate = false;

    // From AddToStack, as the flight begins.
    engine::Signal<Stackable&> ItemStacked;
    // From the two UnStackLast operations.
    engine::Signal<Stackable&> ItemUnstacked;

    // When not set, that of the same object.
    engine::Ref<Stack> GetStack() const { return _stack; }
    void SetStack(engine::Ref<Stack> stack) { _stack = stack; }
    bool Accepts(StackItemType type) const;

    virtual void AddToStackImmediately(Stackable& item);
    // An item with a mover flies to its slot, and is attached when it lands.
    virtual void AddToStack(Stackable& item);

    // With `followingOnly`, an item that has not landed yet is left alone.
    engine::Ref<Stackable> UnStackLast(bool followingOnly);
    engine::Ref<Stackable> UnStackLastByType(Stack::Types types, bool followingOnly, int iteration);
    void UnStackAll() const;

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // Warns of an item that is not accepted.
    bool CheckType(const Stackable& item) const;

private:
    bool Admit(Stackable& item) const;
    engine::Ref<Stackable> Release(Stackable& item);

    engine::Ref<Stack> _stack;
};

}  // namespace Tolva::Packages
