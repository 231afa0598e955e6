// Shows how full a stack is, as in "3/10".
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Tolva::Packages {
class Stack;
}

class CapacityCounter : public engine::Component {
public:
    engine::Ref<engine::Text> capacityText;
    engine::Ref<Tolva::Packages::Stack> playerStack;

    // A change of the capacity shows only after this.
    void ReadCapacity() const;

    void OnEnable() override;
    void OnStart() override { ReadCapacity(); }
};
