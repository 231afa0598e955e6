// Marks that say whose stack a controller guards.
#pragma once

#include "engine/core/Component.h"

namespace Tolva::Packages {
class StackController;
}

class PlayerStack : public engine::Component {
public:
    engine::Ref<Tolva::Packages::StackController> stackcontroller;
};

class MachineStack : public engine::Component {
public:
    engine::Ref<Tolva::Packages::StackController> stackcontroller;
};
