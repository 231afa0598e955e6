// Feeds a production line from a stack, one item at a time. The first item after a pause leaves at once.
#pragma once

#include "engine/core/Component.h"

namespace Tolva::Packages {
class StackController;
}

class ProductionLineController;

class StackableLoaderToLine : public engine::Component {
public:
    engine::Ref<Tolva::Packages::StackController> StackableStack;
    engine::Ref<ProductionLineController> ProductionLine;
    float UnloadingInterval = 1;

    // Sends the top item off, if one is due.
    void UnloadStackable();

    void OnUpdate() override;

private:
    float lastUnload = 0;
};
