// An item that is worth `value` to the player who collects it.
#pragma once

#include "stackkit/stacks/Stackable.h"

class DynamicObjectSaveController;
class PoolObject;

class Money : public Tolva::Packages::Stackable {
public:
    int value = 0;
    // Both optional.
    engine::Ref<PoolObject> poolObj;
    engine::Ref<DynamicObjectSaveController> saveController;

    Money() { _itemType = Tolva::Packages::StackItemType::Money; }

    // Takes the money out of its stack, off its line and out of reach of anything else, and flies it to `target`;
    // without a mover it arrives at once. Of several claims only the first counts, and the others return false.
    bool Claim(engine::Transform& target, engine::Vector3 offset, engine::Handler<> onArrival);

    // Pooled money can be claimed again each time it is lent out.
    void OnEnable() override { claimed = false; }

private:
    bool claimed = false;
};
